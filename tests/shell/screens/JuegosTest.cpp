// The game list: tiles of the mode's games in catalogue order with their pictures, the Single
// progress badges and header, the Device tournament with its reset, the promotion panel, and the
// picks that open the options screen.
#include <gtest/gtest.h>

#include <map>

#include <set>

#include "shell/screens/ControladorJuegos.h"
#include "shell/screens/ControladorPartida.h"
#include "shell/screens/ControladorSingle.h"
#include "shell/screens/JuegoAlAzar.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::ControladorJuegos;

namespace {
// Tests of the game list, run against the real screen. Lista() puts mode and player count into the
// globals and then opens "Juegos"; the checks read the tiles, rows and panels that the controller
// built from them. Tiles() and Controlador() search again at each call, so they follow the screen
// that is open now, while pointers a test has kept belong to the screen they came from. The level
// texts and percentages are also tested directly through static functions, without a scene.
class JuegosTest : public shell_test::ShellFixture {
protected:
    // Mode and player count have to be set before Abrir(), because the screen fills itself from
    // them. Arrancar() may already have run in the test: what was set after the first call is
    // still there after this one, and several tests count on that.
    VariablesGlobales& Lista(TipoJugar modo, int jugadores = 1) {
        VariablesGlobales& g = Arrancar();
        g.tipoJugar = modo;
        g.numeroJugadores = jugadores;
        Abrir("Juegos");
        return g;
    }
    ControladorJuegos& Controlador() { return *Engine::FindObjectOfType<ControladorJuegos>(); }
    std::vector<GameObject*> Tiles() { return Hijos(Controlador().contenedorJuegosGO.Get()); }
    // Finds a tile by its name, which is the game id in decimal. Gives null when the list has no
    // such game, so an id handed on to Parte() must be in the current list.
    GameObject* Tile(int id) {
        for (GameObject* t : Tiles())
            if (t->name == std::to_string(id)) return t;
        return nullptr;
    }
    // Looks inside the tile's first child, where 0 is the player range, 1 the progress badge and 2
    // the marker. The name and the "not available" ribbon are children 1 and 2 of the tile itself
    // and are not reached from here.
    static GameObject* Parte(GameObject* tile, int hijo) {
        return &tile->transform().GetChild(0)->GetChild(hijo)->gameObject();
    }
    static Juego ConNiveles(int acabados, int niveles) {
        Juego j;
        j.nivelesSingle = niveles;
        j.nivelesSingleAcabados = acabados;
        return j;
    }
};
}  // namespace

// Percentages are cut, not rounded: 2 of 3 levels is 66.7 and shows as 66.
TEST_F(JuegosTest, ProgressBadgeAndHeaderMean) {
    struct Caso {
        int acabados, niveles;
        const char* texto;
        int porcentaje;
    } casos[] = {
        {3, 10, "3 - 10 30%", 30}, {0, 10, "0 - 10 0%", 0},   {1, 3, "1 - 3 33%", 33},
        {2, 3, "2 - 3 66%", 66},    {7, 10, "7 - 10 70%", 70}, {50, 50, "50 - 50 100%", 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ControladorJuegos::TextoProgreso(ConNiveles(c.acabados, c.niveles)), c.texto);
        EXPECT_EQ(ControladorJuegos::Porcentaje(ConNiveles(c.acabados, c.niveles)), c.porcentaje);
    }
    // The first argument is the sum of the percentages and the second the number of games: 133 / 2
    // = 66.5, cut to 66.
    EXPECT_EQ(ControladorJuegos::PorcentajeMedio(100 + 33, 2), 66);
    EXPECT_EQ(ControladorJuegos::PorcentajeMedio(0, 0), 0) << "an empty list";
}

TEST_F(JuegosTest, SingleTilesShowTheirProgress) {
    VariablesGlobales& g = Arrancar();
    // 3 of 10 levels is 30 percent and 50 of 50 is 100, which makes the 130 of the header check
    // below. 130 / 2700 * 100 is 4.8, so the header reads 4. Progress in another game, or a change
    // in the number of Single games, would alter that sum.
    g.juegos->Juego(39).nivelesSingleAcabados = 3;
    g.juegos->Juego(42).nivelesSingleAcabados = 50;
    // Marks the promotion as already shown, as this would otherwise be the first Single visit and
    // its panel would open over the list.
    g.mostradoTarvelo = true;
    Lista(TipoJugar::single);
    const auto tiles = Tiles();
    const auto lista = g.juegos->JuegosSingleActivados();
    ASSERT_EQ(tiles.size(), lista.size());
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->name, std::to_string(lista[i]->juegoID));
    EXPECT_EQ(TextoDe(Parte(Tile(39), 1)), "3 - 10 30%");
    EXPECT_EQ(TextoDe(Parte(Tile(42), 1)), "50 - 50 100%");
    EXPECT_EQ(TextoDe(Parte(Tile(39), 0)), "1 - 6");
    EXPECT_EQ(TextoDe(Tile(39)->transform().GetChild(1) ? &Tile(39)->transform().GetChild(1)->gameObject() : nullptr), "Fall Chicos");
    // Only game 39 carries the marker.
    for (GameObject* t : tiles) EXPECT_EQ(Parte(t, 2)->activeSelf(), t->name == "39") << t->name;
    // 130 percent over 27 tiles.
    EXPECT_EQ(Controlador().txtPorcentajeTerminado->text, std::to_string(int(130.f / 2700.f * 100.f)));
    EXPECT_TRUE(Visible(Controlador().panelSingle));
    EXPECT_FALSE(Visible(Controlador().panelDevice));
}

TEST_F(JuegosTest, DeviceListHoldsTheGamesForThePlayerCount) {
    for (int jugadores : {2, 3, 7, 16}) {
        SCOPED_TRACE(jugadores);
        VariablesGlobales& g = Lista(TipoJugar::device, jugadores);
        std::vector<std::string> esperados;
        // The expected list is worked out from the whole catalogue, with both player limits
        // inclusive, instead of asking the catalogue for its filtered list. A mistake in that
        // filter therefore can't hide itself. The order counts too, since vectors are compared.
        for (const Juego& j : g.juegos->Todos())
            if (j.activado && j.minJugadores <= jugadores && jugadores <= j.maxJugadores) esperados.push_back(std::to_string(j.juegoID));
        std::vector<std::string> nombres;
        for (GameObject* t : Tiles()) {
            nombres.push_back(t->name);
            EXPECT_FALSE(Parte(t, 1)->activeSelf()) << "no progress badge in Device";
        }
        EXPECT_EQ(nombres, esperados);
        EXPECT_EQ(Controlador().txtNumeroJugadores->text, std::to_string(jugadores));
    }
}

TEST_F(JuegosTest, AFreshTournamentListsEveryPlayerAtZeroAndResetZeroesTheTotals) {
    VariablesGlobales& g = Lista(TipoJugar::device, 3);
    auto filas = Hijos(Controlador().torneoGO.Get());
    ASSERT_EQ(filas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Child 1 of a row is the player's number, counted from 1, and child 2 the total.
        EXPECT_EQ(TextoDe(&filas[size_t(i)]->transform().GetChild(1)->gameObject()), std::to_string(i + 1));
        EXPECT_EQ(TextoDe(&filas[size_t(i)]->transform().GetChild(2)->gameObject()), "0");
    }
    Posiciones resultado;
    // Players are numbered from 0 here, so the winner, 2, is shown as "3". First place among three
    // players is worth 3 points, which puts that row on top with a total of 3.
    resultado.listaPosiciones = {{2, 0}, {0, 0}, {1, 0}};
    g.torneo->SumarPosiciones(resultado);
    Abrir("Juegos");
    // Opening the screen again built new rows, so the earlier pointers can't be used for the new
    // totals.
    filas = Hijos(Controlador().torneoGO.Get());
    EXPECT_EQ(TextoDe(&filas[0]->transform().GetChild(1)->gameObject()), "3");
    EXPECT_EQ(TextoDe(&filas[0]->transform().GetChild(2)->gameObject()), "3");
    Tocar("Canvas/PanelDevice/PanelTorneo/BotonReset");
    filas = Hijos(Controlador().torneoGO.Get());
    ASSERT_EQ(filas.size(), 3u);
    for (GameObject* fila : filas) EXPECT_EQ(TextoDe(&fila->transform().GetChild(2)->gameObject()), "0");
}

TEST_F(JuegosTest, ThePromotionOpensByItselfOnTheFirstSingleVisitOnly) {
    Lista(TipoJugar::single);
    EXPECT_TRUE(Visible(Controlador().panelTarveloGO));
    EXPECT_EQ(Hijos(Controlador().contenidoTarveloGO.Get()).size(), 3u);
    Pulsar(Hijos(Controlador().contenidoTarveloGO.Get())[0]);
    EXPECT_EQ(urls->opened().size(), 1u);
    Tocar("Canvas/PanelTarvelo/Tarjeta/BotonCerrar");
    EXPECT_FALSE(Visible(Controlador().panelTarveloGO));
    // The app was not restarted, so the visit above still counts and the panel stays shut.
    Lista(TipoJugar::single);
    EXPECT_FALSE(Visible(Controlador().panelTarveloGO));
    Lista(TipoJugar::device, 2);
    EXPECT_FALSE(Visible(Controlador().panelTarveloGO));
}

TEST_F(JuegosTest, ATileOpensTheOptionsOfItsGame) {
    VariablesGlobales& g = Lista(TipoJugar::device, 4);
    // Game 0 has no scene, yet its tile still opens the options. Id 0 must count as a real game
    // and not as "none chosen".
    Tocar(Tile(0));
    EXPECT_EQ(Escena(), "OpcionesJuego");
    EXPECT_EQ(g.juegoID, 0);
}

TEST_F(JuegosTest, ATileWhoseNameIsNoGameIsIgnored) {
    VariablesGlobales& g = Lista(TipoJugar::device, 4);
    const int antes = g.juegoID;
    // In turn: trailing letters, no digits at all, one past the last id, a negative id, and a
    // number too large for an int.
    for (const char* nombre : {"2x", "", "45", "-1", "99999999999"}) {
        SCOPED_TRACE(nombre);
        GameObject* tile = Tiles()[0];
        tile->name = nombre;
        // Cleared for each name, so that the count of one warning belongs to this press alone.
        log.Clear();
        Pulsar(tile);
        // Gives a scene change the frame it would need, otherwise the check could pass just
        // because the change was still waiting.
        StepFrames(1);
        EXPECT_EQ(Escena(), "Juegos");
        EXPECT_EQ(g.juegoID, antes);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST_F(JuegosTest, RandomPicksEveryBuiltGameOfTheListAndNoOther) {
    VariablesGlobales& g = Lista(TipoJugar::device, 2);
    std::set<int> construidos;
    for (const Juego* juego : shell::JuegoAlAzar::Construidos(g.juegos->JuegosActivados(2)))
        construidos.insert(juego->juegoID);
    ASSERT_GE(construidos.size(), 3u);
    // With every listed game built, the test couldn't tell whether the pick leaves out the unbuilt
    // ones.
    ASSERT_LT(construidos.size(), Tiles().size()) << "the list also holds games not built yet";
    std::map<int, int> elegidos;
    for (int i = 0; i < 150; ++i) {
        Controlador().ClickRandom();
        StepFrames(1);
        ASSERT_EQ(Escena(), "OpcionesJuego");
        ++elegidos[g.juegoID];
        // The pick left the list, so it has to be opened again before the next ClickRandom() can
        // find a controller.
        Abrir("Juegos");
    }
    std::set<int> vistos;
    // The limit is a third of the even share, in whole numbers: with 5 built games the share is 30
    // and each must come up more than 10 times. The margin keeps chance from failing the test.
    for (const auto& [id, veces] : elegidos) {
        vistos.insert(id);
        // Uniform: each of the built games about 150 / n times.
        EXPECT_GT(veces, 150 / int(construidos.size()) / 3) << id;
    }
    EXPECT_EQ(vistos, construidos);
}

TEST_F(JuegosTest, BackFromTheListGoesToTheStart) {
    VariablesGlobales& g = Lista(TipoJugar::wifi, 6);
    EXPECT_EQ(g.escenaAtras, "Inicio");
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->name, "12");
    EXPECT_TRUE(Visible(Controlador().panelWifi));
}

TEST_F(JuegosTest, ThePlainSingleListAndThePlayerCountLabel) {
    VariablesGlobales& g = Arrancar();
    g.numeroJugadores = 5;
    g.tipoPartida = TipoPartida::random;
    // Builds a small scene by hand with just the fields the two controllers use. Both write the
    // player count into the same text, and the tiles use the game list's own template, so Parte()
    // works on them too.
    SceneManager::Register("ListaSimple", [](Scene&) {
        GameObject* raiz = GameObject::Create("Raiz");
        auto* texto = GameObject::Create("Numero", &raiz->transform())->AddComponent<Text>();
        auto* partida = raiz->AddComponent<shell::ControladorPartida>();
        partida->txtNumeroJugadores = texto;
        auto* single = raiz->AddComponent<shell::ControladorSingle>();
        single->plantillaJuego = ControladorJuegos::PlantillaTile();
        single->contenedorJuegosGO = GameObject::Create("Contenedor", &raiz->transform());
        single->txtNumeroJugadores = texto;
        single->icoTipoJuego = GameObject::Create("Icono", &raiz->transform())->AddComponent<Image>();
        single->iconosTipoJuego = {Sprite::Emoji("a"), Sprite::Emoji("b"), Sprite::Emoji("c")};
    });
    Abrir("ListaSimple");
    auto* single = Engine::FindObjectOfType<shell::ControladorSingle>();
    EXPECT_EQ(single->txtNumeroJugadores->text, "5");
    // The icon is chosen by the kind of match: random takes the second of the three, "b".
    EXPECT_EQ(single->icoTipoJuego->sprite.text, "b");
    const auto tiles = Hijos(single->contenedorJuegosGO.Get());
    ASSERT_EQ(tiles.size(), g.juegos->JuegosSingleActivados().size());
    EXPECT_EQ(tiles[0]->name, "39");
    EXPECT_FALSE(Parte(tiles[0], 0)->activeSelf()) << "no player range";
}

// A game whose scene is not built keeps its tile, marked as not available yet; built ones are not marked.
TEST_F(JuegosTest, TilesOfGamesNotBuiltYetSayTheyAreNotAvailable) {
    Lista(TipoJugar::device, 7);  // 28, 4, 5, 36, 12, 15: of these 28, 36 and 12 have scenes here
    for (GameObject* t : Tiles()) {
        // These are the games of the seven-player list that have scenes. When another of them gets
        // one, its id must be added here.
        const bool construido = t->name == "28" || t->name == "36" || t->name == "12";
        GameObject* cinta = &t->transform().GetChild(2)->gameObject();
        EXPECT_EQ(cinta->activeSelf(), !construido) << t->name;
        if (!construido) {
            EXPECT_NE(TextoDe(cinta).find("NOT AVAILABLE"), std::string::npos);
        }
    }
}

// Length alone doesn't decide: the 11 characters of "Block Stack" stay on one line, the 18 of
// "Operaciones Turnos" are split at the space, and the 20 of the last name stay whole because
// there is no space to break at.
TEST_F(JuegosTest, LongNamesGoOnTwoLinesBrokenNearTheMiddle) {
    const struct {
        const char* nombre;
        const char* lineas;
    } casos[] = {
        {"Memory", "Memory"},
        {"Block Stack", "Block Stack"},
        {"Operaciones Turnos", "Operaciones\nTurnos"},
        {"Saltar Plataformas", "Saltar\nPlataformas"},
        {"Carrera Obstaculos", "Carrera\nObstaculos"},
        {"Supercalifragilistic", "Supercalifragilistic"},
    };
    for (const auto& c : casos) EXPECT_EQ(ControladorJuegos::NombreEnLineas(c.nombre), c.lineas);
    Lista(TipoJugar::device, 16);
    EXPECT_NE(Tile(4)->transform().GetChild(1)->gameObject().GetComponent<Text>()->text.find('\n'), std::string::npos);
}
