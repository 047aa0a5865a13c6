// The start screen: the game counts on the mode buttons, the choice of mode and player count, the
// maker's pages, and sharing a screenshot (which fails gracefully with no screen to capture).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/Settings.h"
#include "shell/screens/ControladorInicio.h"
#include "shell/share/ScreenCapture.h"
#include "shell/share/ScreenshotShare.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::ControladorInicio;

namespace {
// A screen capture that hands out a fixed picture, numbered so two captures differ.
class CapturaFija : public ScreenCapture {
public:
    // Gives back the first bytes of a PNG and not a whole picture, which is enough for a test that
    // only follows the bytes into the shared file.
    std::vector<unsigned char> CapturePng() override {
        ++capturas;
        // What the picture shows: the app's address is on screen while it is taken.
        direccionVisible = engine::GameObject::Find("Canvas/PanelUrlGame") != nullptr;
        // The last byte carries the capture's number: the second capture ends in 2, which shows
        // whose bytes a file holds.
        return {0x89, 'P', 'N', 'G', (unsigned char)capturas};
    }
    int capturas = 0;
    bool direccionVisible = false;
};

class InicioTest : public shell_test::ShellFixture {
protected:
    // The current capture is set through a static call and would outlive the test. It is cleared
    // so that a later test starts with none, as the one with nothing to capture needs.
    void TearDown() override {
        ScreenCapture::SetCurrent(nullptr);
        ShellFixture::TearDown();
    }
    // The reference is good only until the next change of scene, so the tests ask again each time.
    ControladorInicio& Inicio() { return *Engine::FindObjectOfType<ControladorInicio>(); }
};
}  // namespace

TEST_F(InicioTest, ModeButtonsCountTheirGames) {
    Arrancar();
    // These counts follow the list of games, so adding or removing a game in a mode changes them.
    // The word stays "Games" even for one.
    EXPECT_EQ(Inicio().textSingle->text, "27 Games");
    EXPECT_EQ(Inicio().textDevice->text, "37 Games");
    EXPECT_EQ(Inicio().textWifi->text, "1 Games");
    EXPECT_EQ(Inicio().botonDevice->GetComponent<Image>()->color, Color::FromBytes(160, 3, 212));
    EXPECT_FALSE(Visible(Inicio().panelDevice));
    EXPECT_FALSE(Visible(Inicio().panelUrlGame));
    EXPECT_FALSE(Visible(Inicio().panelUnJugador));
}

TEST_F(InicioTest, SinglePlaysAloneAndDeviceAsksHowMany) {
    // The globals outlive the scene changes, so this reference serves for the whole test, unlike
    // the screen's controls.
    VariablesGlobales& g = Arrancar();
    Tocar(Inicio().botonSingle.Get());
    EXPECT_EQ(Escena(), "Juegos");
    EXPECT_EQ(g.tipoJugar, TipoJugar::single);
    EXPECT_EQ(g.numeroJugadores, 1);

    Abrir("Inicio");
    Tocar(Inicio().botonDevice.Get());
    EXPECT_TRUE(Visible(Inicio().panelDevice));
    // Choosing Device only opens the question; the scene changes once a number is picked.
    EXPECT_EQ(Escena(), "Inicio");
    Tocar("Canvas/PanelDevice/Tarjeta/Jugadores/4");
    EXPECT_EQ(Escena(), "Juegos");
    EXPECT_EQ(g.tipoJugar, TipoJugar::device);
    EXPECT_EQ(g.numeroJugadores, 4);

    Abrir("Inicio");
    Tocar(Inicio().botonDevice.Get());
    Tocar("Canvas/PanelDevice/Tarjeta/MasJugadores/12");
    EXPECT_EQ(g.numeroJugadores, 12);
}

TEST_F(InicioTest, WifiKeepsThePlayerCount) {
    VariablesGlobales& g = Arrancar();
    Tocar(Inicio().botonWifi.Get());
    EXPECT_EQ(g.tipoJugar, TipoJugar::wifi);
    EXPECT_EQ(g.numeroJugadores, 6) << "right after launch";
    Abrir("Inicio");
    // Picks a count as the Device panel would, and this leaves the start screen, so it is opened
    // again before Wifi is touched.
    Inicio().ClickNumeroJugadores(3);
    StepFrames(1);
    Abrir("Inicio");
    Tocar(Inicio().botonWifi.Get());
    EXPECT_EQ(g.numeroJugadores, 3) << "after a Device choice";
}

TEST_F(InicioTest, SocialPagesOpenOnlyForKnownNetworks) {
    Arrancar();
    for (const char* red : {"facebook", "youtube", "instagram", "twitter", "tiktok", "myspace", ""}) {
        SCOPED_TRACE(red);
        urls->Clear();
        Inicio().ClickRedSocial(red);
        // The expected page comes from the settings. A name without a page gives an empty string,
        // and then nothing may be opened.
        const std::string pagina = Settings::SocialPage(red);
        if (pagina.empty()) EXPECT_TRUE(urls->opened().empty());
        else EXPECT_EQ(urls->opened(), std::vector<std::string>{pagina});
    }
    urls->Clear();
    Tocar("Canvas/RedesSociales/youtube");
    EXPECT_EQ(urls->opened(), std::vector<std::string>{Settings::SocialPage("youtube")});
}

TEST_F(InicioTest, ShareCapturesWithTheAddressShownAndOverwritesTheLastPicture) {
    auto captura = std::make_shared<CapturaFija>();
    ScreenCapture::SetCurrent(captura);
    Arrancar();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        Tocar("Canvas/Barra/BotonShare");
        // Within these two frames the address is shown, the picture taken and shared, and the
        // address hidden again.
        StepFrames(2);
        EXPECT_EQ(captura->capturas, vez);
        EXPECT_TRUE(captura->direccionVisible);
        EXPECT_FALSE(Visible(Inicio().panelUrlGame));
        ASSERT_EQ(share->shares().size(), size_t(vez));
        const auto& compartido = share->shares().back();
        EXPECT_EQ(compartido.filePath.filename(), "shared img.png");
        EXPECT_EQ(compartido.subject, "I challenge you to beat my high score in Zuntavo");
        EXPECT_EQ(compartido.text, ScreenshotShare::StartScreenText());
        std::ifstream archivo(compartido.filePath, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(archivo)), {});
        // Read inside the loop, before the next capture replaces the file: 1 after the first
        // round, 2 after the second.
        EXPECT_EQ(bytes.back(), (unsigned char)vez);
    }
    // Both shares name the same file, so the pictures do not pile up.
    EXPECT_EQ(share->shares()[0].filePath, share->shares()[1].filePath);
}

TEST_F(InicioTest, AShareWithNothingToCaptureIsLoggedAndTheScreenGoesOn) {
    // No capture has been set here, so the share has no picture to send.
    Arrancar();
    Tocar("Canvas/Barra/BotonShare");
    StepFrames(2);
    EXPECT_FALSE(Visible(Inicio().panelUrlGame));
    EXPECT_TRUE(share->shares().empty());
    EXPECT_TRUE(log.Contains("Screenshot"));
    // The failed share must not leave the screen blocked: its buttons still work.
    Tocar(Inicio().botonSingle.Get());
    EXPECT_EQ(Escena(), "Juegos");
}
