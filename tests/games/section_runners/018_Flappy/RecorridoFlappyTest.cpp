// The pipe game reached as a player reaches it: from the start screen through the game list and the
// options screen, in each mode its catalogue row offers, with the seats the mode gives.
#include <gtest/gtest.h>

#include "games/section_runners/018_Flappy/BuildG018Scene.h"
#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "platform/core/Engine.h"
#include "shell/screens/ControladorOpcionesJuego.h"
#include "tests/shell/support/ShellFixture.h"

namespace N018_Flappy {
namespace {

// Walks the shell's screens by tapping their buttons, from the start screen to the game's scene,
// and then checks what the game was built with. Taps that change the screen go through Ir, which
// lets a frame pass so that the change can take place before the next path is looked up. The
// choices travel in the global state, which the tests read beside the running controller.
class RecorridoFlappyTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The play button loads the scene by this name, so its builder must be registered before
        // the walk starts.
        engine::SceneManager::Register("G018_Flappy", BuildG018Scene);
    }
    void Ir(const std::string& ruta) {
        Tocar(ruta);
        StepFrames(1);
    }
    // Must start on the game list and ends on the options screen, one frame in. The tile is found
    // by the game's number, 18.
    void ElegirJuego() {
        ASSERT_EQ(Escena(), "Juegos");
        engine::GameObject* tile = Buscar("Canvas/Lista/Contenido/18");
        ASSERT_NE(tile, nullptr);
        Pulsar(tile);
        StepFrames(1);
        ASSERT_EQ(Escena(), "OpcionesJuego");
        StepFrames(1);
    }
    G018_Flappy& Juego() { return *G018_Flappy::instance; }
};

TEST_F(RecorridoFlappyTest, DeviceFromTheStartScreenWithHumansAndTheBotsAsked) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonDevice");
    Ir("Canvas/PanelDevice/Tarjeta/Jugadores/2");
    ElegirJuego();
    auto* opciones = engine::Engine::FindObjectOfType<shell::ControladorOpcionesJuego>();
    ASSERT_NE(opciones, nullptr);
    // The buttons start at no bots, so index 3 asks for three and at least four must exist.
    const auto botones = Hijos(opciones->contenedorBots.Get());
    ASSERT_GE(botones.size(), 4u);
    Tocar(botones[3]);
    EXPECT_EQ(g.numeroBots, 3);
    Ir("Canvas/BotonPlay");
    ASSERT_EQ(Escena(), "G018_Flappy");
    // Checked first because Juego() dereferences the instance.
    ASSERT_TRUE(G018_Flappy::instance);
    EXPECT_EQ(Juego().Total(), 5);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Juego().Pajaro(n)->bot, n >= 2);
    EXPECT_EQ(g.juegoID, 18);
}

TEST_F(RecorridoFlappyTest, SingleFromTheStartScreenToTheFirstLevel) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonSingle");
    // This panel has to be closed before ElegirJuego can find itself on the game list.
    Ir("Canvas/PanelTarvelo/Tarjeta/BotonCerrar");
    ElegirJuego();
    Ir("Canvas/PanelesSingle/Niveles/Contenido/ContenedorNiveles/1");
    ASSERT_EQ(Escena(), "G018_Flappy");
    EXPECT_EQ(g.nivelSingle, 1);
    EXPECT_EQ(Juego().Total(), 6);
    EXPECT_FALSE(Juego().Pajaro(0)->bot);
    for (int n = 1; n < 6; ++n) EXPECT_TRUE(Juego().Pajaro(n)->bot);
    EXPECT_FLOAT_EQ(Juego().tiempoLimite, 35.f);
}

}  // namespace
}  // namespace N018_Flappy
