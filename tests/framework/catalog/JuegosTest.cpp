/*
 * Pins down the game catalogue as seen from outside: the rows in tile order, the lists filtered by
 * mode or player count, the lookup by id, the random pick and the tutorial texts taken from
 * settings. Every test but the last shares a fixture with its own data folder, a log capture and a
 * newly built catalogue. One table of expected rows is the reference, and the list sizes checked
 * further down follow from its player ranges and its on or off flags, so a changed row can mean
 * changing those counts as well.
 */
#include "framework/catalog/Juegos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/catalog/AjustesCatalogo.h"
#include "framework/random/Shuffle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/framework/support/CarpetaDatosTemporal.h"

using ::testing::ElementsAre;

namespace {
std::vector<int> Ids(const std::vector<Juego*>& lista) {
    std::vector<int> ids;
    for (const Juego* j : lista) ids.push_back(j->juegoID);
    return ids;
}

class JuegosTest : public ::testing::Test {
protected:
    // The order of these members matters: the folder and the log capture are built before the
    // catalogue, which reads saved progress and can log while it is being constructed, and they
    // are destroyed after it.
    testing_support::CarpetaDatosTemporal carpeta;
    engine::LogCapture log;
    Juegos juegos;
};
}  // namespace

TEST_F(JuegosTest, HoldsTheFortyFiveGamesInTileOrder) {
    ASSERT_EQ(juegos.NumeroDeJuegosTotales(), 45);
    std::vector<int> orden;
    for (const Juego& j : juegos.Todos()) orden.push_back(j.juegoID);
    EXPECT_EQ(orden, (std::vector<int>{39, 42, 27, 38, 32, 0,  31, 35, 23, 26, 29, 28, 25, 13, 21,
                                       18, 34, 44, 43, 2,  3,  4,  5,  6,  7,  8,  9,  36, 12, 14,
                                       11, 15, 16, 17, 19, 20, 22, 10, 24, 1,  30, 33, 37, 40, 41}));
    // With 45 distinct ids, the lowest 0 and the highest 44, no number in that range can be
    // missing, so each id from 0 to 44 appears exactly once.
    std::set<int> unicos(orden.begin(), orden.end());
    EXPECT_EQ(unicos.size(), 45u);
    EXPECT_EQ(*unicos.begin(), 0);
    EXPECT_EQ(*unicos.rbegin(), 44);
}

TEST_F(JuegosTest, RecordsCarryTheirRowOfTheTable) {
    const Juego& carrera = juegos.Juego(39);
    EXPECT_EQ(carrera.nombreJuego, "039_FallChicos");
    EXPECT_EQ(carrera.escenaJuego, "G039_FallChicos");
    EXPECT_EQ(carrera.minJugadores, 1);
    EXPECT_EQ(carrera.maxJugadores, 6);
    EXPECT_EQ(carrera.nivelesSingle, 10);
    EXPECT_EQ(carrera.nivelesDevice, 10);
    EXPECT_EQ(carrera.nivelesSingleAcabados, 0);
    EXPECT_TRUE(carrera.activado);

    // Game 20's scene has no "G"; hangman is the one network game; 37 offers one bot and is off.
    EXPECT_EQ(juegos.Juego(20).escenaJuego, "020_Voleibol");
    EXPECT_EQ(juegos.Juego(12).maxJugadoresWifi, 16);
    EXPECT_EQ(juegos.Juego(37).maxBotsDevice, 1);
    EXPECT_FALSE(juegos.Juego(37).activado);
    EXPECT_EQ(juegos.Juego(40).nivelesDevice, 9);
    EXPECT_EQ(juegos.Juego(31).maxJugadores, 2);
    EXPECT_TRUE(juegos.Juego(0).tutorialSingle.empty());
}

namespace {
// Mirrors the fields of a record that the table pins down. Rows are filled by position and six
// neighbouring members are ints, so two swapped numbers would still compile and show up only as a
// failed check.
struct FilaEsperada {
    int id;
    const char* nombre;
    const char* escena;
    int minJugadores, maxJugadores, nivelesSingle, nivelesDevice, maxJugadoresWifi, maxBotsDevice;
    bool activado;
};

// Every row of the catalogue, in tile order; the game lists, level grids and bot offers read these.
constexpr FilaEsperada kFilasEsperadas[] = {
    {39, "039_FallChicos", "G039_FallChicos", 1, 6, 10, 10, 0, 0, true},
    {42, "042_JetPack", "G042_JetPack", 1, 6, 50, 50, 0, 0, true},
    {27, "027_GravityRun", "G027_GravityRun", 1, 6, 30, 0, 0, 4, true},
    {38, "038_Apilados", "G038_Apilados", 1, 6, 50, 50, 0, 0, true},
    {32, "032_Comandos", "G032_Comandos", 1, 6, 30, 0, 0, 4, true},
    {0, "000_Disparos", "G000_Disparos", 2, 6, 0, 0, 0, 0, true},
    {31, "031_AtaqueDefensa", "G031_AtaqueDefensa", 2, 2, 0, 0, 0, 0, true},
    {35, "035_Futbolin", "G035_Futbolin", 1, 6, 30, 0, 0, 4, true},
    {23, "023_DisparoNaves", "G023_DisparoNaves", 1, 6, 20, 0, 0, 4, true},
    {26, "026_PathBezier", "G026_PathBezier", 1, 6, 30, 0, 0, 4, true},
    {29, "029_Blancos", "G029_Blancos", 1, 6, 40, 0, 0, 0, true},
    {28, "028_BlockStack", "G028_BlockStack", 1, 16, 20, 0, 0, 0, true},
    {25, "025_Arqueros", "G025_Arqueros", 1, 6, 20, 0, 0, 4, true},
    {13, "013_Paquetes", "G013_Paquetes", 1, 6, 10, 0, 0, 4, true},
    {21, "021_ComeCome", "G021_ComeCome", 1, 6, 10, 0, 0, 4, true},
    {18, "018_Flappy", "G018_Flappy", 1, 6, 30, 0, 0, 4, true},
    {34, "034_Serpientes", "G034_Serpientes", 1, 6, 30, 0, 0, 4, true},
    {44, "044_SaltarPlataformas", "G044_SaltarPlataformas", 1, 6, 20, 20, 0, 0, true},
    {43, "043_DueloNaves", "G043_DueloNaves", 1, 6, 20, 0, 0, 4, true},
    {2, "002_Flotadores", "G002_Flotadores", 2, 6, 0, 0, 0, 0, true},
    {3, "003_CarreraObstaculos", "G003_CarreraObstaculos", 2, 6, 0, 0, 0, 0, true},
    {4, "004_OperacionesTurnos", "G004_OperacionesTurnos", 2, 16, 0, 0, 0, 0, true},
    {5, "005_Memory", "G005_Memory", 2, 16, 0, 0, 0, 0, true},
    {6, "006_Futbol", "G006_Futbol", 1, 6, 20, 0, 0, 4, true},
    {7, "007_Pong", "G007_Pong", 2, 6, 0, 0, 0, 0, true},
    {8, "008_Coger", "G008_Coger", 2, 6, 0, 0, 0, 0, true},
    {9, "009_Circuito", "G009_Circuito", 2, 6, 0, 0, 0, 0, true},
    {36, "036_AdivinarPersonaje", "G036_AdivinarPersonaje", 1, 16, 50, 0, 0, 0, true},
    {12, "012_Ahorcado", "G012_Ahorcado", 1, 16, 20, 0, 16, 0, true},
    {14, "014_Naves", "G014_Naves", 1, 6, 10, 0, 0, 4, true},
    {11, "011_Autopista", "G011_Autopista", 1, 6, 10, 0, 0, 4, true},
    {15, "015_Bloques", "G015_Bloques", 1, 16, 50, 0, 0, 0, true},
    {16, "016_CarFight", "G016_CarFight", 1, 16, 10, 0, 0, 0, false},
    {17, "017_Laberinto", "G017_Laberinto", 1, 6, 30, 0, 0, 4, true},
    {19, "019_Esquivar", "G019_Esquivar", 1, 6, 10, 0, 0, 4, true},
    {20, "020_Voleibol", "020_Voleibol", 1, 6, 10, 0, 0, 0, false},
    {22, "022_Aviones", "G022_Aviones", 1, 6, 10, 0, 0, 4, false},
    {10, "010_Rocas", "G010_Rocas", 1, 6, 10, 0, 0, 4, true},
    {24, "024_Vasos", "G024_Vasos", 1, 6, 10, 0, 0, 0, true},
    {1, "001_Carrera", "G001_Carrera", 2, 6, 0, 0, 0, 0, true},
    {30, "030_Baloncesto", "G030_Baloncesto", 1, 6, 10, 0, 0, 0, false},
    {33, "033_Cabezudos", "G033_Cabezudos", 1, 6, 30, 0, 0, 4, false},
    {37, "037_CampoBatalla", "G037_CampoBatalla", 1, 2, 50, 0, 0, 1, false},
    {40, "040_LuchaPlataformas", "G040_LuchaPlataformas", 1, 6, 50, 9, 0, 0, false},
    {41, "041_BolaSaltarina", "G041_BolaSaltarina", 1, 6, 50, 9, 0, 0, false},
};
}  // namespace

TEST_F(JuegosTest, EveryRowHoldsItsNamesRangesLevelsAndFlags) {
    // Must stop the test on a mismatch, because the loop indexes both sequences with the same
    // counter and a shorter catalogue would be read past its end.
    ASSERT_EQ(juegos.Todos().size(), std::size(kFilasEsperadas));
    for (size_t lugar = 0; lugar < std::size(kFilasEsperadas); ++lugar) {
        const FilaEsperada& f = kFilasEsperadas[lugar];
        const Juego& j = juegos.Todos()[lugar];
        SCOPED_TRACE("place " + std::to_string(lugar + 1) + ", game " + std::to_string(f.id));
        EXPECT_EQ(j.juegoID, f.id);
        EXPECT_EQ(j.nombreJuego, f.nombre);
        EXPECT_EQ(j.escenaJuego, f.escena);
        EXPECT_EQ(j.minJugadores, f.minJugadores);
        EXPECT_EQ(j.maxJugadores, f.maxJugadores);
        EXPECT_EQ(j.nivelesSingle, f.nivelesSingle);
        EXPECT_EQ(j.nivelesDevice, f.nivelesDevice);
        EXPECT_EQ(j.maxJugadoresWifi, f.maxJugadoresWifi);
        EXPECT_EQ(j.maxBotsDevice, f.maxBotsDevice);
        EXPECT_EQ(j.activado, f.activado);
        // Compares addresses, not contents: the lookup by id has to hand out the very record held
        // in the full list, so progress set through one is visible through the other.
        EXPECT_EQ(&juegos.Juego(f.id), &j);
    }
}

TEST_F(JuegosTest, ModeListsHaveTheirSizes) {
    // The sizes follow from the table. Of 45 rows 8 are switched off, which leaves 37; ten of
    // those need at least two players, which leaves 27 for the single list.
    EXPECT_EQ(juegos.JuegosSingleActivados().size(), 27u);
    EXPECT_EQ(juegos.JuegosDeviceActivados().size(), 37u);
    EXPECT_THAT(Ids(juegos.JuegosWifiActivados()), ElementsAre(12));
    EXPECT_EQ(Ids(juegos.JuegosActivados(1)), Ids(juegos.JuegosSingleActivados()));

    // Game 31 is the only one switched on that takes two players at most, so it counts here and
    // drops out from three players on, turning 37 into 36.
    const auto dos = Ids(juegos.JuegosActivados(2));
    EXPECT_EQ(dos.size(), 37u);
    EXPECT_NE(std::find(dos.begin(), dos.end(), 31), dos.end());
    for (int n = 3; n <= 6; ++n) {
        const auto lista = Ids(juegos.JuegosActivados(n));
        EXPECT_EQ(lista.size(), 36u) << n << " players";
        EXPECT_EQ(std::find(lista.begin(), lista.end(), 31), lista.end()) << n << " players";
    }
    // Above six players only the games with a maximum of 16 remain. Game 16 has that maximum too
    // but is switched off, and 28 comes first because the lists keep tile order, not id order.
    for (int n = 7; n <= 16; ++n)
        EXPECT_THAT(Ids(juegos.JuegosActivados(n)), ElementsAre(28, 4, 5, 36, 12, 15)) << n << " players";
    EXPECT_TRUE(juegos.JuegosActivados(0).empty());
    EXPECT_TRUE(juegos.JuegosActivados(17).empty());
}

TEST_F(JuegosTest, SwitchedOffGamesAreInNoList) {
    // These are the eight rows of the table whose last column is false. Switching a game on or off
    // there means editing this list too.
    const std::vector<int> apagados{16, 20, 22, 30, 33, 37, 40, 41};
    std::vector<std::vector<Juego*>> listas{juegos.JuegosSingleActivados(), juegos.JuegosDeviceActivados(),
                                            juegos.JuegosWifiActivados()};
    for (int n = 1; n <= 16; ++n) listas.push_back(juegos.JuegosActivados(n));
    for (const auto& lista : listas)
        for (const Juego* j : lista)
            EXPECT_EQ(std::find(apagados.begin(), apagados.end(), j->juegoID), apagados.end()) << j->juegoID;
}

TEST_F(JuegosTest, AnIdOutsideTheCatalogueGivesAnInertRecord) {
    for (int id : {-1, 45, 99}) {
        // Without this, the message logged for an earlier id would satisfy the check for the next
        // one.
        log.Clear();
        Juego& ninguno = juegos.Juego(id);
        EXPECT_TRUE(log.Contains("not in the catalogue")) << id;
        EXPECT_EQ(ninguno.juegoID, -1);
        EXPECT_FALSE(ninguno.activado);
        EXPECT_EQ(ninguno.nivelesSingle, 0);
        // The two lookups differ on an unknown id: this one gives a null pointer, while the other
        // gives a record with id -1 that callers can use without a null check.
        EXPECT_EQ(juegos.Buscar(id), nullptr);
        // Winning on it neither saves nor sticks.
        ninguno.SubirNivel(1);
        EXPECT_EQ(juegos.Juego(id).nivelesSingleAcabados, 0);
    }
    EXPECT_TRUE(carpeta.PreferenciasEnDisco().empty());
}

TEST_F(JuegosTest, RandomGameIsTheFirstOfAShuffleOfTheFilter) {
    for (uint64_t semilla : {1u, 2u, 3u, 77u}) {
        engine::Random::InitState(semilla);
        const std::vector<int> esperado = Utilidades::Shuffle<int>::ShuffleLista(Ids(juegos.JuegosActivados(7)));
        // Shuffling has moved the generator on, so it is put back to the same seed; the catalogue
        // then draws the same numbers over the same six candidates and must arrive at the same
        // front.
        engine::Random::InitState(semilla);
        log.Clear();
        EXPECT_EQ(juegos.JuegoAleatorioActivado(7).juegoID, esperado.front()) << semilla;
        EXPECT_TRUE(log.Contains("6"));
    }
}

TEST_F(JuegosTest, RandomGameWithoutAnyFittingGameIsRefused) {
    // No game takes 40 players, so the list to pick from is empty. The answer is the record with
    // id -1 plus exactly one warning.
    EXPECT_EQ(juegos.JuegoAleatorioActivado(40).juegoID, -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// Stands outside the fixture because the fixture builds its catalogue before the test body runs,
// which would be too early for the settings assigned here.
TEST(JuegosAjustes, ArchersTutorialsComeFromTheDeploymentSettings) {
    testing_support::CarpetaDatosTemporal carpeta;
    AjustesCatalogo::tutorialSingleArqueros = "videoSingle";
    AjustesCatalogo::tutorialDeviceArqueros = "videoDevice";
    Juegos juegos;
    // Clearing before the checks proves that the catalogue kept its own copies when it was built.
    // It also keeps these static values from reaching later tests.
    AjustesCatalogo::tutorialSingleArqueros.clear();
    AjustesCatalogo::tutorialDeviceArqueros.clear();
    EXPECT_EQ(juegos.Juego(25).tutorialSingle, "videoSingle");
    EXPECT_EQ(juegos.Juego(25).tutorialDevice, "videoDevice");
    for (const Juego& j : juegos.Todos()) {
        if (j.juegoID == 25) continue;
        EXPECT_TRUE(j.tutorialSingle.empty() && j.tutorialDevice.empty()) << j.juegoID;
    }
}
