// The menus over a game with six seats: every button of every menu sits clear of the seat slots (their
// buttons and their sticks) and of the middle of the screen, where a full-screen step button is tapped,
// on wide and narrow screens; a finger that went down before a button was shown never clicks it, and a
// player still tapping his seat when the game ends neither leaves the game nor spends its continue.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/controls/AsientosPantalla.h"
#include "framework/controls/ControlBotones.h"
#include "framework/controls/EntradaAsientos.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/BotoneraLibre.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
constexpr int kJuego = 39;

class MenuJuegosAsientosTest : public shell_test::ShellFixture {
protected:
    // The game scene of `modo` with both kinds of seat controls for six players on its own canvas.
    MenuJuegos& Jugar(TipoJugar modo) {
        AbrirJuego("G039_FallChicos", kJuego, modo, 6);
        Canvas* lienzo = Canvas::Create("Asientos");
        const std::array<Color, 6> colores{};
        AsientosPantalla::CrearBotones(lienzo->transform())->ConfigurarControlJoystick(6, colores);
        AsientosPantalla::CrearJoysticks(lienzo->transform())->ConfigurarControlJoystick(6, colores);
        StepFrames(1);
        return *MenuJuegos::Actual();
    }
    // The screen rectangles of the six seats' buttons and sticks.
    static std::vector<UiRect> Asientos() {
        std::vector<UiRect> rects;
        for (const char* control : {"ControlBotones", "ControlJoystick"})
            for (Transform* asiento : GameObject::Find(std::string("Asientos/") + control)->transform().children())
                rects.push_back(asiento->gameObject().GetComponent<RectTransform>()->screenRect());
        return rects;
    }
    // Every button of the menu shown now, by name, with its screen rectangle.
    static std::vector<std::pair<std::string, UiRect>> BotonesMostrados() {
        std::vector<std::pair<std::string, UiRect>> botones;
        for (Button* boton : Engine::FindObjectsOfType<Button>()) {
            if (!boton->transform().IsChildOf(&MenuJuegos::Actual()->transform())) continue;
            if (&boton->gameObject() == MenuJuegos::Actual()->botonPausaGO.Get()) continue;
            botones.push_back({boton->gameObject().name, boton->GetComponent<RectTransform>()->screenRect()});
        }
        return botones;
    }
    static bool SeTocan(const UiRect& a, const UiRect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    }
    // The buttons shown now keep off every seat and the middle fifth of the screen each way.
    void ComprobarBotones(const char* menu, size_t esperados) {
        const auto botones = BotonesMostrados();
        EXPECT_EQ(botones.size(), esperados) << menu;
        const Vector2 pantalla{float(Screen::width()), float(Screen::height())};
        const UiRect medio{pantalla * 0.4f, pantalla * 0.2f};
        for (const auto& [nombre, rect] : botones) {
            for (const UiRect& asiento : Asientos()) EXPECT_FALSE(SeTocan(rect, asiento)) << menu << ": " << nombre;
            EXPECT_FALSE(SeTocan(rect, medio)) << menu << ": " << nombre << " lies in the middle of the screen";
            for (const auto& [otro, otroRect] : botones)
                if (otro != nombre) {
                    EXPECT_FALSE(SeTocan(rect, otroRect)) << menu << ": " << nombre << " over " << otro;
                }
        }
    }
    // Rewarded adverts asked for.
    int Recompensados() const {
        int n = 0;
        for (const std::string& mostrado : adverts->shows()) n += mostrado == "rewardedVideo";
        return n;
    }
    int Eventos(const std::string& nombre) const {
        int n = 0;
        for (const auto& e : analytics->events()) n += e.name == nombre;
        return n;
    }
};
}  // namespace

TEST_F(MenuJuegosAsientosTest, EveryMenusButtonsKeepOffTheSeatsAndTheMiddleOnWideAndNarrowScreens) {
    adverts->SetReady("rewardedVideo", true);
    const struct {
        const char* nombre;
        TipoJugar modo;
        std::function<void(MenuJuegos&)> abrir;
        size_t botones;
    } menus[] = {
        {"pause", TipoJugar::device, [](MenuJuegos& m) { m.ClickAbrirMenuJuego(); }, 5},
        {"Device end", TipoJugar::device, [](MenuJuegos& m) { m.AbrirMenuJuegoFinJuego(); }, 4},
        {"level chain", TipoJugar::device,
         [](MenuJuegos& m) { m.AbrirMenuJuegoFinJuegoDeviceNiveles(std::vector<int>{0, 1}); }, 4},
        {"Single loss", TipoJugar::single, [](MenuJuegos& m) { m.AbrirMenuRewarded(); }, 5},
    };
    for (Vector2 pantalla : {Vector2(1920, 1080), Vector2(1280, 720), Vector2(1080, 1920)}) {
        for (const auto& m : menus) {
            SCOPED_TRACE(std::string(m.nombre) + " on " + std::to_string(int(pantalla.x)) + "x" +
                         std::to_string(int(pantalla.y)));
            Screen::SetSize(int(pantalla.x), int(pantalla.y));
            MenuJuegos& menu = Jugar(m.modo);
            m.abrir(menu);
            StepSeconds(4.5f);
            ComprobarBotones(m.nombre, m.botones);
        }
    }
}

TEST_F(MenuJuegosAsientosTest, TheFreeCellsOfAWideScreenAreTheGapsBetweenTheBottomSeatsThenTheSides) {
    const auto celdas = shell::BotoneraLibre::Celdas({1920, 1080});
    ASSERT_GE(celdas.size(), 6u);
    // Two rows in each bottom gap, read row by row, then the left and right edges.
    EXPECT_LT(celdas[0].center().x, 960);
    EXPECT_GT(celdas[1].center().x, 960);
    EXPECT_GT(celdas[0].min.y, celdas[2].max().y);
    EXPECT_LT(celdas[4].max().x, 400);
    EXPECT_GT(celdas[5].min.x, 1520);
    // A narrow screen has no room between its bottom seats: the buttons go down the edges.
    for (const UiRect& celda : shell::BotoneraLibre::Celdas({1080, 1920})) EXPECT_GT(celda.min.y, 380);
}

TEST_F(MenuJuegosAsientosTest, AFingerDownBeforeAButtonIsShownNeverClicksIt) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(TipoJugar::single);
    menu.AbrirMenuRewarded();
    StepFrames(1);
    // Where the continue button is about to appear: a finger is already there.
    const auto celdas = shell::BotoneraLibre::Celdas(Canvas::Create("Medida")->rootFrame().rect.size);
    const Vector2 donde = celdas[0].center() * Canvas::Create("Escala")->scaleFactor();
    Input::FingerDown(7, donde);
    StepSeconds(1.2f);
    ASSERT_TRUE(Visible(menu.botonesSingle_ContinuarRewardedGO));
    ASSERT_TRUE(menu.botonesSingle_ContinuarRewardedGO->GetComponent<RectTransform>()->ContainsScreenPoint(donde));
    Input::FingerUp(7, donde);
    StepFrames(2);
    EXPECT_EQ(Recompensados(), 0);
    EXPECT_TRUE(Visible(menu.panelContenedorGO));
    // A tap that starts on the shown button works.
    Tocar(menu.botonesSingle_ContinuarRewardedGO.Get());
    EXPECT_EQ(Recompensados(), 1);
}

TEST_F(MenuJuegosAsientosTest, APlayerTappingHisSeatThroughTheEndLeavesNothingAndSpendsNoContinue) {
    adverts->SetReady("rewardedVideo", true);
    for (TipoJugar modo : {TipoJugar::single, TipoJugar::device}) {
        SCOPED_TRACE(modo == TipoJugar::single ? "Single" : "Device");
        MenuJuegos& menu = Jugar(modo);
        const std::string escena = Escena();
        if (modo == TipoJugar::single) menu.AbrirMenuRewarded();
        else menu.AbrirMenuJuegoFinJuegoDeviceNiveles(std::vector<int>{0});
        // Every seat tapped four times a second for six seconds, through all the menu's delays.
        for (int vez = 0; vez < 24; ++vez) {
            for (int k = 0; k < 6; ++k) EXPECT_EQ(EntradaAsientos::Pulsar(k), "");
            StepFrames(3);
            for (int k = 0; k < 6; ++k) EXPECT_EQ(EntradaAsientos::Soltar(k), "");
            StepFrames(12);
        }
        EXPECT_EQ(Escena(), escena);
        EXPECT_TRUE(Visible(menu.panelContenedorGO));
        EXPECT_EQ(Recompensados(), 0);
        EXPECT_EQ(Eventos("Rewarded-Single"), 0);
    }
}
