// The hangman painted at 1280x720 in Device (both copies, the gallows between) and in Single (one copy,
// the gallows upright): every letter button and the word-end button on screen, clear of the pause
// button and the tabs, and the gallows clear of both copies.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/puzzles/012_Ahorcado/AhorcadoFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N012_Ahorcado {
namespace {

bool SeCruzan(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

class AhorcadoSnapshotTest : public testing_support::CapturaFixture<AhorcadoFixture> {
protected:
    AhorcadoSnapshotTest() : CapturaFixture("g012_snapshots") {}
    void ComprobarBotones(bool conEspejo) {
        std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        if (conEspejo) controles.push_back(Rect(&Juego().marcadorMultiple->gameObject()));
        for (bool lejos : {false, true}) {
            if (lejos && !conEspejo) continue;
            for (char c = 'A'; c <= 'Z'; ++c) {
                const engine::UiRect r = Rect(Boton(c, lejos));
                EXPECT_GE(r.min.x, 0.f);
                EXPECT_GE(r.min.y, 0.f);
                EXPECT_LE(r.min.x + r.size.x, float(kAncho));
                EXPECT_LE(r.min.y + r.size.y, float(kAlto));
                for (const engine::UiRect& control : controles) EXPECT_FALSE(SeCruzan(r, control)) << c;
            }
        }
        // The gallows' parts stay between the clue rows.
        const engine::UiRect pista = Rect(&Juego().pistaTextGO->transform().parent()->gameObject());
        for (engine::Transform* parte : Juego().horcaGO->transform().children()) {
            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(parte->position());
            EXPECT_GT(p.y, pista.min.y + pista.size.y) << parte->gameObject().name;
        }
    }
};

TEST_F(AhorcadoSnapshotTest, DeviceAndSingleReadAtAGlance) {
    Device(6);
    ComprobarBotones(true);
    Letra(Juego().palabra[0]);
    for (int k = 0; k < 3; ++k) Letra(Ausentes()[size_t(k)]);
    Guardar("device");
    Ganar();
    const engine::UiRect seguir = Rect(engine::GameObject::Find("Canvas/PanelFinJuego/Seguir"));
    EXPECT_FALSE(SeCruzan(seguir, Rect(&Juego().marcadorMultiple->gameObject())));
    Guardar("device_palabra");

    Single(8);
    ComprobarBotones(false);
    for (int k = 0; k < 4; ++k) Letra(Ausentes()[size_t(k)]);
    Letra(Juego().palabra[0]);
    Guardar("single");
    Perder();
    Guardar("single_ahorcado");
}

}  // namespace
}  // namespace N012_Ahorcado
