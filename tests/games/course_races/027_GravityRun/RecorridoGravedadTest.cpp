// The race reached as a player reaches it: from the start screen through the game list and the
// options screen, in each mode its catalogue row offers, with the seats the mode gives.
#include <gtest/gtest.h>

#include "games/course_races/027_GravityRun/BuildG027Scene.h"
#include "games/course_races/027_GravityRun/G027_GravityRun.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/core/Engine.h"
#include "shell/screens/ControladorOpcionesJuego.h"
#include "tests/shell/support/ShellFixture.h"

namespace N027_GravityRun {
namespace {

class RecorridoGravedadTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::SceneManager::Register("G027_GravityRun", BuildG027Scene);
    }
    void Ir(const std::string& ruta) {
        Tocar(ruta);
        StepFrames(1);
    }
    void ElegirJuego() {
        ASSERT_EQ(Escena(), "Juegos");
        engine::GameObject* tile = Buscar("Canvas/Lista/Contenido/27");
        ASSERT_NE(tile, nullptr);
        Pulsar(tile);
        StepFrames(1);
        ASSERT_EQ(Escena(), "OpcionesJuego");
        // The screen lays out its buttons when it starts.
        StepFrames(1);
    }
    G027_GravityRun& Juego() { return *G027_GravityRun::instance; }
};

TEST_F(RecorridoGravedadTest, DeviceFromTheStartScreenWithHumansAndTheBotsAsked) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonDevice");
    Ir("Canvas/PanelDevice/Tarjeta/Jugadores/3");
    ElegirJuego();
    // Two bots from the options screen's bot buttons (0 to 3 beside three humans).
    auto* opciones = engine::Engine::FindObjectOfType<shell::ControladorOpcionesJuego>();
    ASSERT_NE(opciones, nullptr);
    const auto botones = Hijos(opciones->contenedorBots.Get());
    ASSERT_EQ(botones.size(), 4u);
    Tocar(botones[2]);
    EXPECT_EQ(g.numeroBots, 2);
    Ir("Canvas/BotonPlay");
    ASSERT_EQ(Escena(), "G027_GravityRun");
    ASSERT_TRUE(G027_GravityRun::instance);
    EXPECT_EQ(Juego().Total(), 5);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Juego().Corredor(n)->bot, n >= 3);
    EXPECT_EQ(g.juegoID, 27);
}

TEST_F(RecorridoGravedadTest, SingleFromTheStartScreenToTheFirstLevel) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonSingle");
    Ir("Canvas/PanelTarvelo/Tarjeta/BotonCerrar");
    ElegirJuego();
    Ir("Canvas/PanelesSingle/Niveles/Contenido/ContenedorNiveles/1");
    ASSERT_EQ(Escena(), "G027_GravityRun");
    EXPECT_EQ(g.nivelSingle, 1);
    EXPECT_EQ(Juego().Total(), 6);
    EXPECT_FALSE(Juego().Corredor(0)->bot);
    for (int n = 1; n < 6; ++n) EXPECT_TRUE(Juego().Corredor(n)->bot);
    EXPECT_FLOAT_EQ(Juego().tiempoLimite, 30.f);
}

}  // namespace
}  // namespace N027_GravityRun
