// Sharing from an end menu: the picture shows the frozen game with the share panel and without the
// menu, the menu comes back after the capture, and a capture or share that fails is only logged.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/screens/AvisosGuardado.h"
#include "shell/share/ScreenCapture.h"
#include "shell/share/ScreenshotShare.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
// Remembers what was on screen when the picture was taken.
class CapturaEspia : public ScreenCapture {
public:
    // Notes the state at the moment of the call, since the menu is already back by the time a test
    // can look. Without a menu both panels count as not visible.
    std::vector<unsigned char> CapturePng() override {
        MenuJuegos* menu = MenuJuegos::Actual();
        menuVisible = menu && menu->panelContenedorGO->activeInHierarchy();
        panelVisible = menu && menu->panelCompartirGO->activeInHierarchy();
        pausaVisible = GameObject::Find("MenuJuegos/BotonPausa") != nullptr;
        // Thrown only after the flags are noted, so they are filled in for a failing capture too.
        if (falla) throw std::runtime_error("no screen");
        // These bytes are not a real image. The tests look at the path and text that are shared,
        // not at the picture.
        return {1, 2, 3};
    }
    // The first three start at the opposite of what the sharing test expects, so that test fails
    // if the capture is never made.
    bool menuVisible = true, panelVisible = false, pausaVisible = true, falla = false;
};

// Puts the spy in place of the screen capture for each test. The fixture keeps its own shared
// pointer so that tests can set the failure and read the flags after the shell has used it.
class CompartirFinJuegoTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ScreenCapture::SetCurrent(captura);
    }
    void TearDown() override {
        ScreenCapture::SetCurrent(nullptr);
        ShellFixture::TearDown();
    }
    std::shared_ptr<CapturaEspia> captura = std::make_shared<CapturaEspia>();
};
}  // namespace

// Two moments are checked: the spy's flags tell what the picture saw, with panel shown and menu
// and pause button hidden, and the visibility checks after two frames tell that this was undone.
TEST_F(CompartirFinJuegoTest, ThePictureShowsTheSharePanelAndTheMenuComesBack) {
    AbrirJuego("G039_FallChicos", 39, TipoJugar::single);
    MenuJuegos& menu = *MenuJuegos::Actual();
    menu.AbrirMenuFinJuegoSingle(true);
    StepSeconds(1.1f);
    Tocar(menu.botonShare.Get());
    StepFrames(2);
    EXPECT_FALSE(captura->menuVisible);
    EXPECT_TRUE(captura->panelVisible);
    EXPECT_FALSE(captura->pausaVisible);
    EXPECT_TRUE(Visible(menu.panelContenedorGO));
    EXPECT_FALSE(Visible(menu.panelCompartirGO));
    EXPECT_EQ(TextoDe(menu.panelCompartirGO.Get()), ScreenshotShare::EndMenuPanelText("Level 1 / 10"));
    ASSERT_EQ(share->shares().size(), 1u);
    EXPECT_EQ(share->shares()[0].text, ScreenshotShare::EndMenuText());
    EXPECT_EQ(share->shares()[0].filePath.filename(), "shared img.png");
    // Sharing must not set the game going again: time stays frozen for as long as the end menu is
    // open.
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(CompartirFinJuegoTest, AShortNoticeSaysWhereThePictureWasWritten) {
    AbrirJuego("G039_FallChicos", 39, TipoJugar::device);
    MenuJuegos& menu = *MenuJuegos::Actual();
    menu.AbrirMenuJuegoFinJuego();
    StepSeconds(2.1f);
    auto* avisos = Engine::FindObjectOfType<shell::AvisosGuardado>();
    ASSERT_NE(avisos, nullptr);
    // Empty before the tap, so the notice found afterwards comes from this share.
    EXPECT_EQ(avisos->mostrado(), "");
    Tocar(Buscar("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonCompartir"));
    StepFrames(2);
    const std::string ruta = std::filesystem::absolute(ScreenshotShare::FilePath()).string();
    // Only the file name is looked for in the notice on screen; the full wording with the absolute
    // path is checked on NoticeText itself below.
    EXPECT_NE(avisos->mostrado().find("img.png"), std::string::npos) << "[" << avisos->mostrado() << "]";
    EXPECT_EQ(ScreenshotShare::NoticeText(ScreenshotShare::FilePath()), "Picture saved to share: " + ruta);
    // Waits a little past the time the notice stays up. It must be gone before the second share,
    // or the empty text expected there would prove nothing.
    StepSeconds(shell::AvisosGuardado::kSegundosArchivo + 0.2f);
    EXPECT_EQ(avisos->mostrado(), "");
    // A share that fails tells nothing of a picture.
    share->SetSucceeds(false);
    Tocar(Buscar("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonCompartir"));
    StepFrames(2);
    EXPECT_EQ(avisos->mostrado(), "");
}

// The first round throws inside the capture, while the second captures normally and fails in the
// share. Both must end with the menu visible, the panel hidden, and a replay button that still
// works.
TEST_F(CompartirFinJuegoTest, AFailedCaptureOrShareLeavesTheMenuWorking) {
    for (bool capturaFalla : {true, false}) {
        SCOPED_TRACE(capturaFalla ? "capture fails" : "share fails");
        captura->falla = capturaFalla;
        share->SetSucceeds(false);
        VariablesGlobales& g = AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
        g.posicionesFinales[2].listaPosiciones = {{0, 1}, {1, 0}};
        MenuJuegos& menu = *MenuJuegos::Actual();
        menu.AbrirMenuJuegoFinJuego();
        StepSeconds(2.1f);
        // Opening the game and its menu may log as well, so the log is emptied to count only what
        // the share writes. Either level is accepted.
        log.Clear();
        Tocar("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonCompartir");
        StepFrames(2);
        EXPECT_GE(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(Visible(menu.panelContenedorGO));
        EXPECT_FALSE(Visible(menu.panelCompartirGO));
        // Replay has to load the same game again and bring the time scale back from the frozen
        // menu to 1.
        Tocar("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonReplay");
        EXPECT_EQ(Escena(), "G002_Flotadores");
        EXPECT_EQ(Time::timeScale(), 1.f);
    }
}

// The first menu must stay the current one, and the frame in between gives the second time to
// remove itself before the menus are counted.
TEST_F(CompartirFinJuegoTest, ASecondMenuInTheSceneRemovesItself) {
    AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    MenuJuegos* primero = MenuJuegos::Actual();
    shell::AgregarMenus(*SceneManager::GetActiveScene());
    StepFrames(1);
    EXPECT_EQ(MenuJuegos::Actual(), primero);
    EXPECT_EQ(Engine::FindObjectsOfType<MenuJuegos>(true).size(), 1u);
}
