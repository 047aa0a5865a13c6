// A newcomer's way through the app with taps only: the mode, the player count, a game, Play, the
// end menu and back round again, on a wide and on a narrow screen.
#include <gtest/gtest.h>

#include "tests/shell/support/ShellFixture.h"

using namespace engine;

namespace {
class RecorridoTest : public shell_test::ShellFixture, public testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Screen::SetSize(int(GetParam().x), int(GetParam().y));
    }
    // A tap that opens another screen, and the frame in which that screen starts.
    void Ir(const std::string& ruta) {
        Tocar(ruta);
        StepFrames(1);
    }
    GameObject* Tile(int id) { return Buscar("Canvas/Lista/Contenido/" + std::to_string(id)); }
};
}  // namespace

TEST_P(RecorridoTest, DeviceFromTheStartScreenToAGameAndRoundAgain) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonDevice");
    Ir("Canvas/PanelDevice/Tarjeta/Jugadores/3");
    ASSERT_EQ(Escena(), "Juegos");
    Tocar(Tile(39));
    StepFrames(1);
    ASSERT_EQ(Escena(), "OpcionesJuego");
    Ir("Canvas/BotonPlay");
    ASSERT_EQ(Escena(), "G039_FallChicos");
    EXPECT_EQ(g.numeroJugadores, 3);
    EXPECT_EQ(g.tipoJugar, TipoJugar::device);

    g.posicionesFinales[39].listaPosiciones = {{1, 0}, {0, 0}, {2, 0}};
    shell::MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
    StepSeconds(2.1f);
    Ir("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonAtras");
    ASSERT_EQ(Escena(), "OpcionesJuego");
    Ir("CanvasNavegacion/MenuPrincipal/BotonAtrasFuera");
    ASSERT_EQ(Escena(), "Juegos");
    Ir("CanvasNavegacion/MenuPrincipal/BotonAtrasFuera");
    EXPECT_EQ(Escena(), "Inicio");
}

TEST_P(RecorridoTest, SingleFromTheStartScreenToTheFirstLevel) {
    VariablesGlobales& g = Arrancar();
    Ir("Canvas/BotonSingle");
    ASSERT_EQ(Escena(), "Juegos");
    // The promotion greets the first visit; it closes with one tap.
    Ir("Canvas/PanelTarvelo/Tarjeta/BotonCerrar");
    Tocar(Tile(42));
    StepFrames(1);
    ASSERT_EQ(Escena(), "OpcionesJuego");
    Ir("Canvas/PanelesSingle/Niveles/Contenido/ContenedorNiveles/1");
    EXPECT_EQ(Escena(), "G042_JetPack");
    EXPECT_EQ(g.nivelSingle, 1);
    EXPECT_EQ(g.juegoID, 42);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, RecorridoTest, testing::Values(Vector2{1920, 1080}, Vector2{1080, 1920}, Vector2{1024, 768}),
                         [](const testing::TestParamInfo<Vector2>& info) {
                             return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });
