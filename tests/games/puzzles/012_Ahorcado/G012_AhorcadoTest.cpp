// The hangman: the levels and options, the letters, the gallows, the turns and both ends.
#include "games/puzzles/012_Ahorcado/G012_Ahorcado.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/state/VariablesGlobales.h"
#include "framework/words/PalabrasEn.h"
#include "framework/words/PalabrasEs.h"
#include "tests/games/puzzles/012_Ahorcado/AhorcadoFixture.h"

namespace N012_Ahorcado {
namespace {

using AhorcadoTest = AhorcadoFixture;

// Calls the static rule directly, with no scene open. The Single cases go from 10 misses at level
// 1 down to 1 at level 20. The Device cases fit 8 minus the option, held between 0 and 10: option
// 1 gives 7, option 30 gives 0 and option -5 gives 10.
TEST(AhorcadoReglas, MissesAllowedStayWithinTheGallows) {
    struct Caso {
        bool single;
        int nivel, opcion, fallos;
    };
    // Options 8, 9 and 30 meet the lower bound and -2 and -5 the upper one, so both ends are tried
    // at the edge and beyond it.
    const Caso casos[] = {{true, 1, 0, 10}, {true, 2, 0, 10}, {true, 3, 0, 9}, {true, 20, 0, 1},
                          {false, 1, 1, 7}, {false, 1, 0, 8},  {false, 1, 8, 0}, {false, 1, 9, 0},
                          {false, 1, 30, 0}, {false, 1, -2, 10}, {false, 1, -5, 10}};
    for (const Caso& c : casos)
        EXPECT_EQ(G012_Ahorcado::MaximoFallos(c.single, c.nivel, c.opcion), c.fallos) << c.nivel << " " << c.opcion;
}

// A character without a button would leave a slot that no tap can fill, and the word could not be
// won.
TEST(AhorcadoReglas, EveryWordOfBothLanguagesCanBeSpelledWithTheButtons) {
    const Utilidades::PalabrasEn ingles;
    const Utilidades::PalabrasEs espanol;
    for (const Utilidades::PalabrasJuegos* lista : {static_cast<const Utilidades::PalabrasJuegos*>(&ingles),
                                                   static_cast<const Utilidades::PalabrasJuegos*>(&espanol)}) {
        // Pins the number of categories in both languages, so adding or dropping one means
        // changing this figure too.
        ASSERT_EQ(lista->categorias.size(), 19u);
        for (const auto& categoria : lista->categorias)
            for (const auto& p : categoria.palabras) {
                // The check runs on the normalised form, since the raw names may hold characters
                // outside 'A' to 'Z'.
                const std::string palabra = Utilidades::PalabrasJuegos::Normalizar(p.nombrePalabra);
                ASSERT_FALSE(palabra.empty()) << categoria.nombreCategoria;
                for (char c : palabra) ASSERT_TRUE(c >= 'A' && c <= 'Z') << palabra;
            }
    }
}

// Parts drawn at the start and misses allowed add up to 10. Level 1 has 0 drawn and 10 allowed,
// level 20 has 9 drawn and 1 allowed. The miss past the limit draws the eleventh part and ends the
// word.
TEST_F(AhorcadoTest, SingleLevelsSetTheWordsAndTheGallowsAlreadyDrawn) {
    G012_Ahorcado& primero = Single(1);
    EXPECT_EQ(primero.palabrasTotales, 1);
    EXPECT_EQ(primero.maximoFallos, 10);
    EXPECT_EQ(PartesDibujadas(), 0);
    EXPECT_FALSE(primero.panelLetrasGO2->activeInHierarchy());
    EXPECT_FALSE(primero.marcadorMultiple->gameObject().activeSelf());

    G012_Ahorcado& ultimo = Single(20);
    EXPECT_EQ(ultimo.palabrasTotales, 20);
    EXPECT_EQ(ultimo.maximoFallos, 1);
    EXPECT_EQ(PartesDibujadas(), 9);
    // Taken once and indexed twice, because Ausentes looks at the word alone and would return the
    // same first letter after a miss.
    const std::vector<char> fuera = Ausentes();
    Letra(fuera[0]);
    EXPECT_TRUE(ultimo.jugando);
    EXPECT_EQ(PartesDibujadas(), 10);
    Letra(fuera[1]);
    EXPECT_FALSE(ultimo.jugando) << "the second miss hangs";
    EXPECT_EQ(PartesDibujadas(), 11);
    EXPECT_EQ(Huecos().find('_'), std::string::npos) << "the word is shown";
    // The end menu is reached through the button on the end panel, so the recorded calls are
    // compared after this tap.
    Seguir();
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

// The gallows follow the same sum as in Single: 7 misses allowed leave 3 parts drawn at the start.
TEST_F(AhorcadoTest, DeviceDefaultsAndBothCopiesAgree) {
    G012_Ahorcado& juego = Device(3);
    EXPECT_EQ(juego.palabrasTotales, 5);
    EXPECT_EQ(juego.maximoFallos, 7);
    EXPECT_EQ(PartesDibujadas(), 3);
    EXPECT_EQ(juego.pistaTextGO->text, juego.pistaTextGO2->text);
    EXPECT_EQ(juego.textosContador[0]->text, "1/5");
    // One mark for each letter of the word, with nothing revealed yet.
    EXPECT_EQ(Huecos(), std::string(juego.palabra.size(), '_'));
    const char letra = juego.palabra[0];
    Letra(letra);
    // The tap went to the near copy, so the far row, colour and button show whether the change was
    // carried across.
    EXPECT_EQ(Huecos(), Huecos(true));
    EXPECT_EQ(ColorDe(letra, true), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(Interactivo(letra, true));
}

TEST_F(AhorcadoTest, ALetterFillsAllItsSlotsAndCannotBePressedTwice) {
    G012_Ahorcado& juego = Device(2);
    const std::string palabra = juego.palabra;
    const char letra = palabra[0];
    // aciertos counts slots filled, not taps: in a word such as ANA, the letter A would count 2.
    const auto veces = std::count(palabra.begin(), palabra.end(), letra);
    Letra(letra);
    EXPECT_EQ(juego.aciertos, int(veces));
    // Comparing the two conditions checks both directions: the letter shows in each of its slots
    // and in no other.
    for (size_t k = 0; k < palabra.size(); ++k) EXPECT_EQ(Huecos()[k] == letra, palabra[k] == letra);
    // A second tap on a letter already hit must leave the count as it was.
    Letra(letra);
    EXPECT_EQ(juego.aciertos, int(veces));
    const char fuera = Ausentes()[0];
    Letra(fuera);
    EXPECT_EQ(ColorDe(fuera), engine::Color(1, 0, 0, 1));
    Letra(fuera);
    // Two taps on the same wrong letter cost one miss.
    EXPECT_EQ(juego.fallos, 1);
    // The next word offers all 26 again.
    Ganar();
    Seguir();
    for (char c = 'A'; c <= 'Z'; ++c) {
        EXPECT_TRUE(Interactivo(c));
        EXPECT_EQ(ColorDe(c), engine::Color(1, 1, 1, 1));
    }
}

// Tries seeds 1 to 29 and stops at the first whose word repeats a letter. The words met on the way
// are won and checked as well.
TEST_F(AhorcadoTest, AWordWithARepeatedLetterIsWonWithOnePressEach) {
    // Some word of the first few has a letter twice; every word is won by its distinct letters.
    bool repetida = false;
    for (int semilla = 1; semilla < 30 && !repetida; ++semilla) {
        // The seed is set before the level opens, so the word drawn during opening depends on it.
        engine::Random::InitState(uint64_t(semilla));
        G012_Ahorcado& juego = Single(1);
        const std::set<char> letras(juego.palabra.begin(), juego.palabra.end());
        repetida = letras.size() < juego.palabra.size();
        Ganar();
        // Hits reach the full word length even when fewer letters were tapped.
        EXPECT_EQ(juego.aciertos, int(juego.palabra.size()));
        EXPECT_FALSE(juego.jugando);
        EXPECT_TRUE(juego.acerteLetra);
    }
    // Without this, a run that met no repeated letter would pass without testing the case in the
    // name.
    EXPECT_TRUE(repetida);
}

TEST_F(AhorcadoTest, DeviceHitsKeepTheTurnMissesPassItAndTheWinnerBeginsTheNextWord) {
    G012_Ahorcado& juego = Device(3);
    // The starting player is read from the game rather than assumed. The remainder wraps the order
    // round, so player 2 is followed by player 0.
    const int p0 = juego.jugadorActual, p1 = (p0 + 1) % 3;
    Letra(juego.palabra[0]);
    EXPECT_EQ(juego.jugadorActual, p0);
    Letra(Ausentes()[0]);
    EXPECT_EQ(juego.jugadorActual, p1);
    EXPECT_EQ(juego.marcadorMultiple->PlayerActual(), p1);
    // It is p1's turn here. The letter p0 already found is tapped again without effect, and since
    // hits keep the turn, p1 also fills the last slot and takes the point.
    Ganar();
    EXPECT_EQ(juego.Puntos(p1), 1);
    EXPECT_EQ(juego.marcadorMultiple->Puntuacion(p1), "1");
    Seguir();
    EXPECT_EQ(juego.jugadorActual, p1) << "the one who completed it begins";
    EXPECT_EQ(juego.textosContador[1]->text, "2/5");
    // A lost word: the misses pass the turn round, then the next player after the last one begins.
    Perder();
    // Read after the word is lost and before Seguir, because the next word's first player is
    // worked out from whoever holds the turn at that moment.
    const int alColgar = juego.jugadorActual;
    Seguir();
    EXPECT_EQ(juego.jugadorActual, (alColgar + 1) % 3);
}

TEST_F(AhorcadoTest, DeviceRanksByWordsWonAfterTheLastWord) {
    // The number of words is set before Abrir, so the scene finds it when it opens.
    ArrancarDevice(3).G012_NumeroPalabras = 3;
    G012_Ahorcado& juego = Abrir();
    const int p0 = juego.jugadorActual;
    Ganar();  // p0
    Seguir();
    Ganar();  // p0 again
    Seguir();
    Perder();
    // The last word is over, yet the menu waits for the tap on the end panel.
    EXPECT_TRUE(menu.llamadas.empty());
    Seguir();
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    EXPECT_EQ(Orden().front(), p0);
    // The score is the number of words won: p0 won the first two and the third was lost.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 2);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // The two without words keep player order.
    std::vector<int> resto = {Orden()[1], Orden()[2]};
    // With both scores at zero, the lower player index has to come first.
    EXPECT_LT(resto[0], resto[1]);
    // Nothing happens past the end.
    Letra('A');
    // A tap after the end must not open the menu a second time.
    EXPECT_EQ(menu.llamadas.size(), 1u);
}

// The first run spends the full allowance in all four words, which works only if misses start
// again at zero with each word. The second run wins one word and loses the next, and the level
// ends there with two words unplayed.
TEST_F(AhorcadoTest, APilotWinsASingleLevelOfSeveralWordsAndOneLostWordLosesIt) {
    G012_Ahorcado& juego = Single(4);
    ASSERT_EQ(juego.palabrasTotales, 4);
    for (int palabra = 0; palabra < 4; ++palabra) {
        Ganar(juego.maximoFallos);  // every miss allowed, and still won
        Seguir();
    }
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);

    G012_Ahorcado& otro = Single(4);
    Ganar();
    Seguir();
    Perder();
    Seguir();
    // The game stopped on the second word of four.
    EXPECT_EQ(otro.palabraActual, 2);
    // Looks at the latest call, so anything recorded by the first run does not matter.
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(AhorcadoTest, SpanishWordsWithTheSpanishOption) {
    // The language is chosen before Abrir, since the words and the clue are set up as the scene
    // opens.
    ArrancarDevice(2).G012_Idioma = "es";
    G012_Ahorcado& juego = Abrir();
    EXPECT_TRUE(juego.esGO->activeSelf());
    EXPECT_FALSE(juego.enGO->activeSelf());
    const Utilidades::PalabrasEs espanol;
    bool hallada = false;
    // The clue is held in normalised form, so each category name is normalised before the
    // comparison.
    for (const auto& c : espanol.categorias)
        if (Utilidades::PalabrasJuegos::Normalizar(c.nombreCategoria) == juego.pista) hallada = true;
    EXPECT_TRUE(hallada) << juego.pista;
}

TEST_F(AhorcadoTest, AHeadlessRunWithScriptedLettersEndsWithTheSameLine) {
    // The first function opens a game of three words for four players, and the second plays it to
    // the end. Its letters are worked out from the word on screen, so the script does not depend
    // on which words are drawn.
    ComprobarLineaHeadless(
        9, "AbrirMenuJuegoFinJuego", 4,
        [&]() -> G012_Ahorcado& {
            ArrancarDevice(4).G012_NumeroPalabras = 3;
            return Abrir();
        },
        [&](G012_Ahorcado&) {
            // A win after two misses, a loss and a win after five misses use up the three words,
            // so the last Seguir ends the game.
            Ganar(2);
            Seguir();
            Perder();
            Seguir();
            Ganar(5);
            Seguir();
        });
}

// Sets the game type by hand instead of through ArrancarDevice, then expects the shared-phone
// layout: a tab for each of the three players and the far letter panel in view.
TEST_F(AhorcadoTest, WifiPlaysAsOnOnePhone) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::wifi;
    globales.numeroJugadores = 3;
    G012_Ahorcado& juego = Abrir();
    EXPECT_FALSE(juego.EsSingle());
    EXPECT_EQ(juego.marcadorMultiple->NumeroPestanas(), 3);
    EXPECT_TRUE(juego.panelLetrasGO2->activeInHierarchy());
}

}  // namespace
}  // namespace N012_Ahorcado
