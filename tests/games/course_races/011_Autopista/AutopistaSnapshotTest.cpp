// The race painted offscreen at 1280x720 in both modes, saved as PNG for a look, and checked for what
// a player needs to see: every crosser inside the view and clear of the seat buttons and the pause
// button, the Single step counter shown, the Device one hidden.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "games/course_races/011_Autopista/G011_Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/course_races/011_Autopista/AutopistaFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N011_Autopista {
namespace {

class AutopistaSnapshotTest : public testing_support::CapturaFixture<AutopistaFixture> {
protected:
    AutopistaSnapshotTest() : CapturaFixture("g011_snapshots") {}

    // Every crosser on the screen and under no control of the interface.
    void CrucesVisibles(const std::vector<engine::UiRect>& controles) {
        const engine::Camera& camara = *Juego().cameraMain;
        for (JugadorAutopista* j : engine::Engine::FindObjectsOfType<JugadorAutopista>()) {
            const engine::Vector3 p = camara.WorldToScreenPoint(j->transform().position());
            SCOPED_TRACE(j->gameObject().name);
            EXPECT_GT(p.x, 0.f);
            EXPECT_LT(p.x, 1280.f);
            EXPECT_GT(p.y, 0.f);
            EXPECT_LT(p.y, 720.f);
            for (const engine::UiRect& r : controles) EXPECT_FALSE(r.Contains({p.x, p.y}));
        }
    }
    engine::UiRect Rect(const std::string& ruta) {
        engine::GameObject* go = engine::GameObject::Find(ruta);
        EXPECT_NE(go, nullptr) << ruta;
        return CapturaFixture::Rect(go);
    }
};

TEST_F(AutopistaSnapshotTest, DeviceFourHumansAndTwoBotsReadAtAGlance) {
    G011_Autopista& juego = Device(4, 2);
    StepSeconds(1.f);
    Guardar("device_4_2");
    EXPECT_FALSE(juego.singleMetrosGO->activeInHierarchy());
    std::vector<engine::UiRect> controles = {Rect("MenuJuegos/BotonPausa")};
    const ControlBotones& botones = *G011_Device::instance->controlBotones;
    for (int k = 0; k < 4; ++k) {
        Boton* boton = botones.BotonDeAsiento(botones.PosicionBoton(k));
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->gameObject().activeInHierarchy());
        controles.push_back(boton->GetComponent<engine::RectTransform>()->screenRect());
    }
    CrucesVisibles(controles);
}

TEST_F(AutopistaSnapshotTest, SingleCounterAndCrossersReadAtAGlance) {
    G011_Autopista& juego = Single(5, 3);
    StepSeconds(0.9f);
    Guardar("single_level3");
    EXPECT_TRUE(Jugador(0)->gameObject().activeInHierarchy());
    EXPECT_TRUE(juego.singleMetrosGO->activeInHierarchy());
    EXPECT_EQ(juego.textMetros->text, "0 / 150");
    CrucesVisibles({Rect("MenuJuegos/BotonPausa"), Rect("Canvas/SingleMetros")});
}

}  // namespace
}  // namespace N011_Autopista
