// The race reached as a player reaches it: from the start screen through the game list and the
// options screen in Device, the only mode its catalogue row offers, with the time chosen there.
#include <gtest/gtest.h>

#include "games/section_runners/003_CarreraObstaculos/BuildG003Scene.h"
#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"
#include "platform/core/Engine.h"
#include "shell/screens/ControladorOpcionesJuego.h"
#include "tests/shell/support/ShellFixture.h"

namespace N003_CarreraObstaculos {
namespace {

// Walks the shell's menus by tapping buttons at their scene paths, checking the current scene's
// name along the way, until the race itself is open and its state can be compared with the choices
// made.
class RecorridoCarreraObstaculosTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::SceneManager::Register("G003_CarreraObstaculos", BuildG003Scene);
    }
    void Ir(const std::string& ruta) {
        // A frame passes after the tap, so the next path is looked up in what the tap brought up.
        Tocar(ruta);
        StepFrames(1);
    }
};

TEST_F(RecorridoCarreraObstaculosTest, DeviceFromTheStartScreenWithTheTimeChosenOnTheOptionsScreen) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonDevice");
    // This 3 is the number of players, checked later through Total(); the 3 in the tile's path
    // below is the game's number, checked through juegoID.
    Ir("Canvas/PanelDevice/Tarjeta/Jugadores/3");
    ASSERT_EQ(Escena(), "Juegos");
    engine::GameObject* tile = Buscar("Canvas/Lista/Contenido/3");
    ASSERT_NE(tile, nullptr);
    Pulsar(tile);
    StepFrames(2);
    ASSERT_EQ(Escena(), "OpcionesJuego");

    auto* opciones = engine::Engine::FindObjectOfType<shell::ControladorOpcionesJuego>();
    ASSERT_NE(opciones, nullptr);
    engine::GameObject* noventa = nullptr;
    for (engine::GameObject* grupo : Hijos(opciones->panelesOpcionesGO.Get()))
        if (grupo->name.rfind("003_A", 0) == 0)
            for (engine::GameObject* boton : Hijos(grupo))
                if (boton->name == "90") noventa = boton;
    ASSERT_NE(noventa, nullptr);
    Pulsar(noventa);
    // The press alone stores the time, before Play; the race then starts with it as tiempoLimite.
    EXPECT_EQ(g.G003_TiempoJuego, 90);

    Ir("Canvas/BotonPlay");
    ASSERT_EQ(Escena(), "G003_CarreraObstaculos");
    ASSERT_TRUE(G003_CarreraObstaculos::instance);
    const G003_CarreraObstaculos& juego = *G003_CarreraObstaculos::instance;
    EXPECT_EQ(juego.Total(), 3);
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 90);
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(g.juegoID, 3);
}

TEST_F(RecorridoCarreraObstaculosTest, TheSingleListDoesNotOfferIt) {
    Arrancar();
    Ir("Canvas/BotonSingle");
    ASSERT_EQ(Escena(), "Juegos");
    EXPECT_EQ(engine::GameObject::Find("Canvas/Lista/Contenido/3"), nullptr);
    // Finding tile 27 shows that the list was filled, so the missing tile 3 isn't just an empty
    // list.
    EXPECT_NE(engine::GameObject::Find("Canvas/Lista/Contenido/27"), nullptr);
}

}  // namespace
}  // namespace N003_CarreraObstaculos
