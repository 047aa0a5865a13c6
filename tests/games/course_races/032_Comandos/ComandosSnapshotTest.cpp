// The race painted offscreen at 1280x720 in both modes, saved as PNG for a look, and checked for what
// a player needs to see: every soldier inside the view and clear of the pause button, the Single
// countdown shown and clear of the soldiers, the Device one hidden, zombies on the street.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/course_races/032_Comandos/ComandosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N032_Comandos {
namespace {

class ComandosSnapshotTest : public testing_support::CapturaFixture<ComandosFixture> {
protected:
    ComandosSnapshotTest() : CapturaFixture("g032_snapshots") {}
    using CapturaFixture::Rect;
    // Where the interface object at this path stands on the screen.
    engine::UiRect Rect(const std::string& ruta) {
        engine::GameObject* go = engine::GameObject::Find(ruta);
        EXPECT_NE(go, nullptr) << ruta;
        return Rect(go);
    }
    // Every soldier still in play on the screen and under none of these controls.
    void SoldadosVisibles(const std::vector<engine::UiRect>& controles) {
        const engine::Camera& camara = *Juego().cameraMain;
        for (int n = 0; n < Juego().Total(); ++n) {
            if (!Jugador(n).gameObject().activeSelf()) continue;
            const engine::Vector3 p = camara.WorldToScreenPoint(Jugador(n).transform().position());
            SCOPED_TRACE(Jugador(n).gameObject().name);
            EXPECT_GT(p.x, 0.f);
            EXPECT_LT(p.x, 1280.f);
            EXPECT_GT(p.y, 0.f);
            EXPECT_LT(p.y, 720.f);
            for (const engine::UiRect& r : controles) EXPECT_FALSE(r.Contains({p.x, p.y}));
        }
    }
    int ZombiesEnVista() {
        int n = 0;
        for (Enemigo* z : Zombies()) {
            const float x = z->transform().position().x;
            n += x > Juego().Bordes().izquierdo && x < Juego().Bordes().derecho;
        }
        return n;
    }
};

TEST_F(ComandosSnapshotTest, DeviceFourHumansAndTwoBotsReadAtAGlance) {
    G032_Comandos& juego = Device(4, 2);
    StepSeconds(8.f);
    Guardar("device_4_2");
    ASSERT_TRUE(juego.jugando);
    EXPECT_FALSE(juego.textosCuentaAtras[0]->transform().parent()->gameObject().activeInHierarchy());
    SoldadosVisibles({Rect("MenuJuegos/BotonPausa")});
    EXPECT_GT(ZombiesEnVista(), 3);
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject().activeInHierarchy());
}

TEST_F(ComandosSnapshotTest, SixHumansSoldiersClearOfEverySeatButton) {
    G032_Comandos& juego = Device(6, 0);
    StepSeconds(8.f);
    Guardar("device_6_0");
    ASSERT_TRUE(juego.jugando);
    std::vector<engine::UiRect> controles{Rect("MenuJuegos/BotonPausa")};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
    SoldadosVisibles(controles);
}

TEST_F(ComandosSnapshotTest, SingleCountdownAndSoldiersReadAtAGlance) {
    G032_Comandos& juego = Single(3);
    StepSeconds(6.f);
    Guardar("single_level3");
    ASSERT_TRUE(juego.jugando);
    EXPECT_TRUE(juego.textosCuentaAtras[0]->gameObject().activeInHierarchy());
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "124");
    SoldadosVisibles({Rect("MenuJuegos/BotonPausa"), Rect("Canvas/PanelSegundero")});
}

}  // namespace
}  // namespace N032_Comandos
