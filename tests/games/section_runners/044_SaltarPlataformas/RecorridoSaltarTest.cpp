// The platform climber reached as a player reaches it: from the start screen through the game list and the
// options screen, in each mode its catalogue row offers, with the seats the mode gives.
#include <gtest/gtest.h>

#include "games/section_runners/044_SaltarPlataformas/BuildG044Scene.h"
#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"
#include "games/section_runners/044_SaltarPlataformas/PlayerSaltar.h"
#include "platform/core/Engine.h"
#include "tests/shell/support/ShellFixture.h"

namespace N044_SaltarPlataformas {
namespace {

// Walks the shell's screens by touching their controls until the climber opens, then checks the
// seats, level and goal it opened with. Both tests start with Arrancar, pick a mode, pass through
// ElegirJuego and only then read the game. The choices travel through VariablesGlobales, which
// Arrancar returns and the tests read again at the end.
class RecorridoSaltarTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Play opens the game by this name, so the builder must be registered before a test
        // reaches that step.
        engine::SceneManager::Register("G044_SaltarPlataformas", BuildG044Scene);
    }
    // The frame after the touch lets the screen respond before the next path is looked up.
    void Ir(const std::string& ruta) {
        Tocar(ruta);
        StepFrames(1);
    }
    // Needs the game list to be open already and leaves the options screen open. A failed ASSERT
    // here ends only this helper, not the test that called it.
    void ElegirJuego() {
        ASSERT_EQ(Escena(), "Juegos");
        engine::GameObject* tile = Buscar("Canvas/Lista/Contenido/44");
        ASSERT_NE(tile, nullptr);
        Pulsar(tile);
        StepFrames(1);
        ASSERT_EQ(Escena(), "OpcionesJuego");
        StepFrames(1);
    }
    // Valid only once the game scene is open, as it dereferences the instance that scene provides.
    G044_SaltarPlataformas& Juego() { return *G044_SaltarPlataformas::instance; }
};

TEST_F(RecorridoSaltarTest, DeviceFromTheStartScreenIntoTheFirstLevelOfTheChain) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonDevice");
    Ir("Canvas/PanelDevice/Tarjeta/Jugadores/3");
    ElegirJuego();
    Ir("Canvas/BotonPlay");
    ASSERT_EQ(Escena(), "G044_SaltarPlataformas");
    ASSERT_TRUE(G044_SaltarPlataformas::instance);
    EXPECT_EQ(Juego().Total(), 3);
    EXPECT_EQ(Juego().plazas().bots, 0);
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(Juego().Jugador(n)->activeSelf());
    EXPECT_EQ(Juego().nivel, 1);
    EXPECT_EQ(g.juegoID, 44);
}

TEST_F(RecorridoSaltarTest, SingleFromTheStartScreenToTheFirstLevel) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonSingle");
    // The panel is closed first; ElegirJuego then requires the game list to be the current scene.
    Ir("Canvas/PanelTarvelo/Tarjeta/BotonCerrar");
    ElegirJuego();
    Ir("Canvas/PanelesSingle/Niveles/Contenido/ContenedorNiveles/1");
    ASSERT_EQ(Escena(), "G044_SaltarPlataformas");
    EXPECT_EQ(g.nivelSingle, 1);
    EXPECT_EQ(Juego().Total(), 1);
    EXPECT_FLOAT_EQ(Juego().metaGO->transform().position().x, -5.f);
}

}  // namespace
}  // namespace N044_SaltarPlataformas
