// The famous-person game painted at 1280x720: in Device the longest name's slots and most letters'
// buttons of both panels, and all five clues, on screen and clear of the pause button, the tabs and
// one another; in Single the lives and the clue strip above the one panel.
#include <gtest/gtest.h>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "tests/games/puzzles/036_AdivinarPersonaje/AdivinarPersonajeFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N036_AdivinarPersonaje {
namespace {

bool SeCruzan(const engine::UiRect& a, const engine::UiRect& b) { return !a.Intersect(b).empty(); }

class AdivinarPersonajeSnapshotTest : public testing_support::CapturaFixture<AdivinarPersonajeFixture> {
protected:
    AdivinarPersonajeSnapshotTest() : CapturaFixture("g036_snapshots") {}

    void EnPantalla(const engine::UiRect& r, const std::string& que) {
        EXPECT_GE(r.min.x, 0.f) << que;
        EXPECT_GE(r.min.y, 0.f) << que;
        EXPECT_LE(r.min.x + r.size.x, float(kAncho)) << que;
        EXPECT_LE(r.min.y + r.size.y, float(kAlto)) << que;
    }
    // Every slot, button and clue on screen, none over a control or over another.
    void ComprobarPiezas(bool conEspejo) {
        std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa")),
                                                 Rect(engine::GameObject::Find("Canvas/Rondas"))};
        if (conEspejo) controles.push_back(Rect(&Juego().marcadorMultiple->gameObject()));
        std::vector<engine::UiRect> piezas;
        for (int panel = 0; panel < (conEspejo ? 2 : 1); ++panel) {
            for (engine::GameObject* hueco : Juego().Huecos(panel)) piezas.push_back(Rect(hueco));
            for (engine::GameObject* boton : Juego().Botones(panel)) piezas.push_back(Rect(boton));
        }
        for (engine::GameObject* pista : Juego().Pistas()) piezas.push_back(Rect(pista));
        for (size_t p = 0; p < piezas.size(); ++p) {
            EnPantalla(piezas[p], "piece " + std::to_string(p));
            for (const engine::UiRect& control : controles) EXPECT_FALSE(SeCruzan(piezas[p], control)) << p;
            for (size_t q = p + 1; q < piezas.size(); ++q) EXPECT_FALSE(SeCruzan(piezas[p], piezas[q])) << p << " " << q;
        }
    }
};

TEST_F(AdivinarPersonajeSnapshotTest, DeviceAndSingleReadAtAGlance) {
    ArrancarDevice(6).G036_Destapadas = 0;
    Abrir();
    Con("Serena Williams");
    for (int k = 0; k < 4; ++k) Fallar();
    ASSERT_EQ(Juego().Pistas().size(), 5u);
    ComprobarPiezas(true);
    Acertar();
    EnPantalla(Rect(Juego().masUnoGO.Get()), "+1");
    EXPECT_FALSE(SeCruzan(Rect(Juego().masUnoGO.Get()), Rect(&Juego().marcadorMultiple->gameObject())));
    Guardar("device_acertado");

    SoloElRegistro("Martin Luther King Junior");
    ASSERT_TRUE(SiguienteNombre());
    ASSERT_EQ(Juego().Huecos(0).size(), 25u);
    ASSERT_EQ(Juego().Botones(1).size(), 22u);
    for (int k = 0; k < 4; ++k) Fallar();
    ASSERT_EQ(Juego().Pistas().size(), 4u);
    Intento(3);
    Tocar(Plan(0)->front());
    ComprobarPiezas(true);
    Guardar("device");

    Single(15);
    Fallar();
    Intento(2);
    ComprobarPiezas(false);
    for (engine::GameObject* vida : Juego().Vidas()) EnPantalla(Rect(vida), "life");
    Guardar("single");
}

}  // namespace
}  // namespace N036_AdivinarPersonaje
