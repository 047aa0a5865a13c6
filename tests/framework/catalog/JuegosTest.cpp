#include "framework/catalog/Juegos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

TEST_F(JuegosTest, ModeListsHaveTheirSizes) {
    EXPECT_EQ(juegos.JuegosSingleActivados().size(), 27u);
    EXPECT_EQ(juegos.JuegosDeviceActivados().size(), 37u);
    EXPECT_THAT(Ids(juegos.JuegosWifiActivados()), ElementsAre(12));
    EXPECT_EQ(Ids(juegos.JuegosActivados(1)), Ids(juegos.JuegosSingleActivados()));

    const auto dos = Ids(juegos.JuegosActivados(2));
    EXPECT_EQ(dos.size(), 37u);
    EXPECT_NE(std::find(dos.begin(), dos.end(), 31), dos.end());
    for (int n = 3; n <= 6; ++n) {
        const auto lista = Ids(juegos.JuegosActivados(n));
        EXPECT_EQ(lista.size(), 36u) << n << " players";
        EXPECT_EQ(std::find(lista.begin(), lista.end(), 31), lista.end()) << n << " players";
    }
    for (int n = 7; n <= 16; ++n)
        EXPECT_THAT(Ids(juegos.JuegosActivados(n)), ElementsAre(28, 4, 5, 36, 12, 15)) << n << " players";
    EXPECT_TRUE(juegos.JuegosActivados(0).empty());
    EXPECT_TRUE(juegos.JuegosActivados(17).empty());
}

TEST_F(JuegosTest, SwitchedOffGamesAreInNoList) {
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
        log.Clear();
        Juego& ninguno = juegos.Juego(id);
        EXPECT_TRUE(log.Contains("not in the catalogue")) << id;
        EXPECT_EQ(ninguno.juegoID, -1);
        EXPECT_FALSE(ninguno.activado);
        EXPECT_EQ(ninguno.nivelesSingle, 0);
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
        engine::Random::InitState(semilla);
        log.Clear();
        EXPECT_EQ(juegos.JuegoAleatorioActivado(7).juegoID, esperado.front()) << semilla;
        EXPECT_TRUE(log.Contains("6"));
    }
}

TEST_F(JuegosTest, RandomGameWithoutAnyFittingGameIsRefused) {
    EXPECT_EQ(juegos.JuegoAleatorioActivado(40).juegoID, -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(JuegosAjustes, ArchersTutorialsComeFromTheDeploymentSettings) {
    testing_support::CarpetaDatosTemporal carpeta;
    AjustesCatalogo::tutorialSingleArqueros = "videoSingle";
    AjustesCatalogo::tutorialDeviceArqueros = "videoDevice";
    Juegos juegos;
    AjustesCatalogo::tutorialSingleArqueros.clear();
    AjustesCatalogo::tutorialDeviceArqueros.clear();
    EXPECT_EQ(juegos.Juego(25).tutorialSingle, "videoSingle");
    EXPECT_EQ(juegos.Juego(25).tutorialDevice, "videoDevice");
    for (const Juego& j : juegos.Todos()) {
        if (j.juegoID == 25) continue;
        EXPECT_TRUE(j.tutorialSingle.empty() && j.tutorialDevice.empty()) << j.juegoID;
    }
}
