// Saved single-player progress: the "Juego" + id entries of the preference store.
#include <gtest/gtest.h>

#include <string>

#include "framework/catalog/Juegos.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/framework/support/CarpetaDatosTemporal.h"

namespace {
// Holds no catalogue, because progress is read while a catalogue is constructed; a test that needs
// stored entries has to prepare them first and build its own afterwards.
class ProgresoSingle : public ::testing::Test {
protected:
    // A new run: what is in memory goes, the file stays.
    void Reiniciar() { engine::PlayerPrefs::Unload(); }

    testing_support::CarpetaDatosTemporal carpeta;
    engine::LogCapture log;
};
}  // namespace

TEST_F(ProgresoSingle, FirstRunHasNothingFinishedAndWritesNothing) {
    Juegos juegos;
    for (const Juego& j : juegos.Todos()) EXPECT_EQ(j.nivelesSingleAcabados, 0) << j.juegoID;
    EXPECT_FALSE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
}

TEST_F(ProgresoSingle, ProgressSurvivesARestart) {
    {
        // Confined to a block so this catalogue is gone before the restart and the second one can
        // know the counts only from the file.
        Juegos juegos;
        // False means the last level has not been reached: game 42 has 50 levels and game 24 has
        // 10.
        EXPECT_FALSE(juegos.Juego(42).SubirNivel(1));
        EXPECT_FALSE(juegos.Juego(42).SubirNivel(2));
        EXPECT_FALSE(juegos.Juego(24).SubirNivel(1));
    }
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego42", ""), R"({"nivelesSingleAcabados":2})");
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego24", ""), R"({"nivelesSingleAcabados":1})");

    Reiniciar();
    Juegos despues;
    EXPECT_EQ(despues.Juego(42).nivelesSingleAcabados, 2);
    EXPECT_EQ(despues.Juego(24).nivelesSingleAcabados, 1);
    EXPECT_EQ(despues.Juego(39).nivelesSingleAcabados, 0);
}

TEST_F(ProgresoSingle, OnlyGamesOfTheSingleListAreRead) {
    // 41 is switched off, 0 takes two players at least: their entries are not read.
    engine::PlayerPrefs::SetString("Juego41", R"({"nivelesSingleAcabados":5})");
    engine::PlayerPrefs::SetString("Juego0", R"({"nivelesSingleAcabados":5})");
    // The control case: game 13 is switched on and playable alone, so the same text that is
    // ignored for the other two is read as 5 of its 10 levels.
    engine::PlayerPrefs::SetString("Juego13", R"({"nivelesSingleAcabados":5})");
    Reiniciar();
    Juegos juegos;
    EXPECT_EQ(juegos.Juego(41).nivelesSingleAcabados, 0);
    EXPECT_EQ(juegos.Juego(0).nivelesSingleAcabados, 0);
    EXPECT_EQ(juegos.Juego(13).nivelesSingleAcabados, 5);
}

struct CasoLectura {
    const char* texto;
    int esperado;
    bool avisa;
};

// A record nested far too deep to be ours.
const char* Profundo() {
    // Static because the cases keep only the pointer, which must stay valid long after this
    // returns. With 100000 brackets open at once, a reader that recurses per level could run out
    // of stack.
    static const std::string texto = "{\"nivelesSingleAcabados\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    return texto.c_str();
}

class LecturaGuardado : public ProgresoSingle, public ::testing::WithParamInterface<CasoLectura> {};

// Game 39 has 10 single levels. Whatever is read, the stored text is left as it was.
TEST_P(LecturaGuardado, ReadsAndClampsWithoutRewriting) {
    const CasoLectura caso = GetParam();
    engine::PlayerPrefs::SetString("Juego39", caso.texto);
    Reiniciar();
    log.Clear();
    Juegos juegos;
    EXPECT_EQ(juegos.Juego(39).nivelesSingleAcabados, caso.esperado);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, caso.avisa);
    // An out-of-range count is clamped in memory alone: after reading 12 the game reports 10, yet
    // the file still says 12.
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego39", ""), caso.texto);
}

// Values outside 0 to 10 are clamped quietly; wrong types and broken text give 0 with a warning,
// and an absent key gives 0 without one. The huge numbers need clamping before narrowing to int:
// 18446744073709551615 is the largest unsigned 64-bit value and would typically turn into -1,
// ending at 0 instead of 10.
INSTANTIATE_TEST_SUITE_P(
    Textos, LecturaGuardado,
    ::testing::Values(CasoLectura{R"({"nivelesSingleAcabados":7})", 7, false},
                      CasoLectura{R"({"nivelesSingleAcabados":12})", 10, false},
                      CasoLectura{R"({"nivelesSingleAcabados":-4})", 0, false},
                      CasoLectura{R"({"nivelesSingleAcabados":18446744073709551615})", 10, false},
                      CasoLectura{R"({"nivelesSingleAcabados":-9223372036854775808})", 0, false},
                      CasoLectura{R"({"nivelesSingleAcabados":4,"otro":1})", 4, false},
                      CasoLectura{R"({})", 0, false},
                      CasoLectura{R"({"nivelesSingleAcabados":"5"})", 0, true},
                      CasoLectura{R"({"nivelesSingleAcabados":5.5})", 0, true},
                      CasoLectura{R"({"nivelesSingleAcabados":null})", 0, true},
                      CasoLectura{R"([5])", 0, true},
                      CasoLectura{R"(5)", 0, true},
                      CasoLectura{R"({"nivelesSingleAcabados":5)", 0, true},
                      CasoLectura{"", 0, true},
                      CasoLectura{Profundo(), 0, true}));

TEST_F(ProgresoSingle, AnEntryThatIsNotTextCountsAsNoRecordAndStays) {
    // Stored as a number instead of text, the entry does not count even though 6 would be a valid
    // level; it must also still be the number 6 on disk afterwards.
    engine::PlayerPrefs::SetInt("Juego39", 6);
    Reiniciar();
    Juegos juegos;
    EXPECT_EQ(juegos.Juego(39).nivelesSingleAcabados, 0);
    EXPECT_EQ(carpeta.PreferenciasEnDisco()["Juego39"], 6);
}

// resultado tells whether the level won is the game's last one, which is independent of guarda:
// winning level 10 again returns true without saving.
struct CasoSubida {
    int acabados;
    int nivelGanado;
    int acabadosDespues;
    bool resultado;
    bool guarda;
};

class SubidaNivel : public ProgresoSingle, public ::testing::WithParamInterface<CasoSubida> {};

// Game 39 has 10 single levels.
TEST_P(SubidaNivel, CountsOnlyANewLevel) {
    const CasoSubida caso = GetParam();
    Juegos juegos;
    Juego& juego = juegos.Juego(39);
    // Set on the record directly, which leaves the disk untouched, so an entry found afterwards
    // can only come from the win.
    juego.nivelesSingleAcabados = caso.acabados;
    EXPECT_EQ(juego.SubirNivel(caso.nivelGanado), caso.resultado);
    EXPECT_EQ(juego.nivelesSingleAcabados, caso.acabadosDespues);
    const auto disco = carpeta.PreferenciasEnDisco();
    if (caso.guarda)
        EXPECT_EQ(disco.value("Juego39", ""), "{\"nivelesSingleAcabados\":" + std::to_string(caso.acabadosDespues) + "}");
    else
        EXPECT_FALSE(disco.contains("Juego39"));
}

// With 5 finished, winning level 3 changes nothing, while winning 6 moves the count to 6 and
// saves.
INSTANTIATE_TEST_SUITE_P(Niveles, SubidaNivel,
                         ::testing::Values(CasoSubida{5, 3, 5, false, false}, CasoSubida{10, 10, 10, true, false},
                                           CasoSubida{5, 6, 6, false, true}, CasoSubida{9, 10, 10, true, true},
                                           CasoSubida{0, 1, 1, false, true}));

TEST_F(ProgresoSingle, SetNivelesSingleAcabadosClampsBeforeSaving) {
    Juegos juegos;
    juegos.SetNivelesSingleAcabados(6, -3);  // 20 levels
    EXPECT_EQ(juegos.Juego(6).nivelesSingleAcabados, 0);
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego6", ""), R"({"nivelesSingleAcabados":0})");
    juegos.SetNivelesSingleAcabados(6, 99);
    EXPECT_EQ(juegos.Juego(6).nivelesSingleAcabados, 20);
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego6", ""), R"({"nivelesSingleAcabados":20})");

    juegos.SetNivelesSingleAcabados(45, 3);
    EXPECT_TRUE(log.Contains("not in the catalogue"));
    EXPECT_FALSE(carpeta.PreferenciasEnDisco().contains("Juego45"));
}

// Another copy of the program on the same folder won more levels since this one read the file: this
// copy's older win keeps the higher count on disk and takes it itself. With nobody else saving, a set
// count is saved as it is.
TEST_F(ProgresoSingle, AnOlderCopysWinNeverLowersTheSavedCount) {
    Juegos juegos;  // this copy reads nothing finished
    {
        // A second store on the same folder plays the other copy. It has to save after the
        // catalogue was built, otherwise the 2 would simply be loaded and there would be no
        // outdated count in memory.
        engine::PreferenceStore otraCopia(carpeta.path());
        otraCopia.Set("Juego39", R"({"nivelesSingleAcabados":2})");
        ASSERT_TRUE(otraCopia.Save());
    }
    Juego& juego = juegos.Juego(39);
    // In memory the win makes 0 into 1, but the file already says 2, and the higher of the two
    // ends up in both places.
    EXPECT_FALSE(juego.SubirNivel(1));
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego39", ""), R"({"nivelesSingleAcabados":2})");
    EXPECT_EQ(juego.nivelesSingleAcabados, 2);
    // Its next win is level 3.
    EXPECT_FALSE(juego.SubirNivel(3));
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego39", ""), R"({"nivelesSingleAcabados":3})");

    // Unlike a win, an explicit set may lower the count, here from 3 to 1.
    juegos.SetNivelesSingleAcabados(39, 1);
    EXPECT_EQ(carpeta.PreferenciasEnDisco().value("Juego39", ""), R"({"nivelesSingleAcabados":1})");
}
