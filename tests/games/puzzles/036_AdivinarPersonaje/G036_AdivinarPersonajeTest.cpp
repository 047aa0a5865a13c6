// The famous-person game: the levels and their lives, the slots and buttons of a name, the check of an
// attempt, the reveals and the clues, the Single lives and continue, the Device turns and both ends.
#include "games/puzzles/036_AdivinarPersonaje/G036_AdivinarPersonaje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/puzzles/036_AdivinarPersonaje/AdivinarPersonajeFixture.h"

namespace N036_AdivinarPersonaje {
namespace {

using AdivinarPersonajeTest = AdivinarPersonajeFixture;

// The image colours the tests look for: yellow on the slot of a solved letter, red on the button
// used up for it.
const engine::Color kAmarillo{1, 0.9215686f, 0.0156863f, 1};
const engine::Color kRojo{1, 0, 0, 1};

// Level minus one, divided by ten, gives the block, so levels 10, 20 and so on stay in the block
// they close. Level 20 is in block 1: 20 - 10 = 10 names and 4 - 1 = 3 lives.
TEST(AdivinarPersonajeReglas, FiftyLevelsRiseInNamesAndDropInLivesEveryTen) {
    for (int nivel = 1; nivel <= 50; ++nivel) {
        const int bloque = (nivel - 1) / 10;
        EXPECT_EQ(G036_AdivinarPersonaje::RondasSingle(nivel), nivel - 10 * bloque) << nivel;
        EXPECT_EQ(G036_AdivinarPersonaje::DestapadasSingle(nivel), 4 - bloque) << nivel;
    }
    struct Caso {
        int nivel, nombres, vidas;
    };
    // Values written out by hand, mostly at the edges of the blocks, so they do not depend on the
    // formula in the loop above. Level 35 is in block 3: 35 - 30 = 5 names and 4 - 3 = 1 life.
    const Caso casos[] = {{1, 1, 4}, {10, 10, 4}, {11, 1, 3}, {20, 10, 3}, {21, 1, 2}, {35, 5, 1}, {41, 1, 0}, {50, 10, 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(G036_AdivinarPersonaje::RondasSingle(c.nivel), c.nombres) << c.nivel;
        EXPECT_EQ(G036_AdivinarPersonaje::DestapadasSingle(c.nivel), c.vidas) << c.nivel;
    }
}

// The lists are compared in order, because the clues come out in the order of these kinds. The
// sport goes second, right after the category, and the later kinds move down one place.
TEST(AdivinarPersonajeReglas, ASportsPersonHasFiveClueKindsAnyOtherFour) {
    const Personaje deportista("Usain Bolt", 1, "M", "sport", "athletics", "jamaica", "1986");
    const Personaje actriz("Meryl Streep", 1, "F", "cinema", "", "united states", "1949");
    EXPECT_EQ(G036_AdivinarPersonaje::TiposPista(deportista),
              (std::vector<std::string>{"categoria", "subcategoria", "sexo", "pais", "nacimiento"}));
    EXPECT_EQ(G036_AdivinarPersonaje::TiposPista(actriz), (std::vector<std::string>{"categoria", "sexo", "pais", "nacimiento"}));
}

TEST_F(AdivinarPersonajeTest, SingleLevelsShowTheirLivesRevealTheirLettersAndOneClue) {
    struct Caso {
        int nivel, nombres, vidas;
    };
    // The number of lives is also the number of letters revealed at the start, so c.vidas serves
    // for both below. Level 41 covers the zero case: no life icons, no yellow slots and no used
    // buttons.
    for (const Caso& c : {Caso{1, 1, 4}, Caso{10, 10, 4}, Caso{11, 1, 3}, Caso{41, 1, 0}}) {
        G036_AdivinarPersonaje& juego = Single(c.nivel);
        EXPECT_EQ(juego.rondasTotales, c.nombres) << c.nivel;
        EXPECT_EQ(juego.vidas, c.vidas);
        EXPECT_EQ(int(juego.Vidas().size()), c.vidas);
        EXPECT_EQ(juego.rondasText->text, "1 / " + std::to_string(c.nombres));
        EXPECT_FALSE(juego.panelSuperiorGO->activeSelf());
        EXPECT_TRUE(juego.panelVidasGO->activeSelf());
        EXPECT_FALSE(juego.marcadorMultiple->gameObject().activeSelf());
        EXPECT_EQ(juego.Pistas().size(), 1u) << "the category comes with the name";
        // The revealed letters are the first letters of the name, their slots yellow, their buttons used.
        const std::string& palabra = juego.palabra;
        // Counts letters only, so a space does not use up a reveal. With 4 lives, "MO FARAH" would
        // show slots 0, 1, 3 and 4, and leave 5, 6 and 7 as "_".
        int letrasVistas = 0;
        for (size_t i = 0; i < palabra.size(); ++i) {
            if (palabra[i] == ' ') continue;
            const bool destapada = letrasVistas++ < c.vidas;
            EXPECT_EQ(bool(juego.encontradas[i]), destapada) << palabra << " " << i;
            EXPECT_EQ(Huecos()[i], destapada ? palabra[i] : '_') << palabra;
            if (destapada) {
                EXPECT_EQ(ColorHueco(i), kAmarillo);
            }
        }
        // Used buttons are counted, not matched to slots: when a letter repeats, which of its
        // buttons a reveal takes does not matter here.
        int usados = 0;
        for (int k = 0; k < int(juego.letras.size()); ++k)
            if (!Libre(k)) {
                usados++;
                EXPECT_EQ(ColorBoton(k), kRojo);
            }
        EXPECT_EQ(usados, c.vidas);
        // Spaces count as solved from the start. "MO FARAH" with 4 lives would begin at 4 + 1 = 5.
        EXPECT_EQ(juego.aciertos, c.vidas + int(std::count(palabra.begin(), palabra.end(), ' ')));
    }
}

TEST_F(AdivinarPersonajeTest, AnAttemptKeepsItsRightLettersAndSendsTheWrongOnesBack) {
    // With no letter revealed, the attempt covers the whole name and its first slot is the first
    // letter.
    ArrancarDevice(2).G036_Destapadas = 0;
    G036_AdivinarPersonaje& juego = Abrir();
    const int enTurno = juego.jugadorActual;
    const std::vector<size_t> abiertos = Abiertos();
    ASSERT_TRUE(Plan(1)) << juego.palabra;
    // Taken before the first tap and kept. Plan pairs open slots with free buttons, and a placed
    // letter's button is no longer free, so a plan made halfway through would not describe the
    // same attempt.
    const std::vector<int> plan = *Plan(1);
    // The letters fill the open slots left to right; the last one checks the attempt.
    Tocar(plan[0]);
    Tocar(plan[1]);
    // Only the slots show the letters so far. Neither is judged until the last open slot is
    // filled, so the wrong one in the second slot is still on view.
    EXPECT_EQ(Huecos()[abiertos[0]], juego.letras[size_t(plan[0])]);
    EXPECT_EQ(Huecos()[abiertos[1]], juego.letras[size_t(plan[1])]);
    EXPECT_FALSE(Libre(plan[0]));
    EXPECT_FALSE(Libre(plan[0], 1)) << "both panels";
    EXPECT_EQ(Huecos(), Huecos(1));
    Tocar(plan[0]);
    EXPECT_EQ(juego.pulsadas, 2) << "a placed button cannot be placed again";
    // The first two letters are already placed, so this goes on from the third. The last tap of
    // the loop fills the last open slot and sets off the check.
    for (size_t s = 2; s < plan.size(); ++s) Tocar(plan[s]);
    for (int panel = 0; panel < 2; ++panel) {
        EXPECT_EQ(ColorHueco(abiertos[0], panel), kAmarillo);
        EXPECT_EQ(ColorBoton(plan[0], panel), kRojo);
        EXPECT_FALSE(Libre(plan[0], panel));
        // Only plan[0] held a right letter, so the other buttons must be free again on both
        // panels, ready for the next attempt.
        for (size_t s = 1; s < plan.size(); ++s) EXPECT_TRUE(Libre(plan[s], panel));
    }
    // Built like the text from Huecos, one character per slot: "_" if open, a space where the name
    // has one, and the one solved letter. For "MO FARAH" that would be "M_ _____".
    std::string esperado(juego.palabra.size(), '_');
    for (size_t i = 0; i < esperado.size(); ++i)
        if (juego.palabra[i] == ' ') esperado[i] = ' ';
    esperado[abiertos[0]] = juego.palabra[abiertos[0]];
    EXPECT_EQ(Huecos(), esperado);
    EXPECT_EQ(Huecos(1), esperado);
    EXPECT_EQ(juego.indiceActual, 0);
    EXPECT_EQ(juego.pulsadas, 0);
    EXPECT_EQ(juego.jugadorActual, enTurno) << "a right letter keeps the turn";
    EXPECT_EQ(juego.Pistas().size(), 2u) << "and adds a clue";
    // The next attempt skips the solved slot.
    const std::vector<int> otro = *Plan(0);
    Tocar(otro[0]);
    // abiertos still holds the slots that were open before the first attempt. Its first one is now
    // solved, so its second is where the new attempt starts.
    EXPECT_EQ(Huecos()[abiertos[1]], juego.letras[size_t(otro[0])]);
}

TEST_F(AdivinarPersonajeTest, SpacesAreSolvedAndARepeatedLetterFitsEitherOfItsSlots) {
    ArrancarDevice(2).G036_Destapadas = 0;
    G036_AdivinarPersonaje& juego = Abrir();
    // Con completes the name drawn at random before this one comes up, so the turn and the score
    // have already moved; the check on Puntos below is for the player on turn now.
    Con("Mo Farah");
    ASSERT_EQ(juego.palabra, "MO FARAH");
    EXPECT_EQ(juego.palabraSinEspacios, "MOFARAH");
    EXPECT_EQ(juego.letras.size(), 7u) << "no button for the space";
    EXPECT_TRUE(juego.encontradas[2]);
    // The space at index 2 is the one hit so far. The seven letters bring the count to 8, the full
    // length of the name, which is what the later check expects.
    EXPECT_EQ(juego.aciertos, 1);
    // The slot object of a space stays in the list with its image off, so slot indices keep
    // matching the positions in palabra.
    EXPECT_FALSE(Hueco(2)->GetComponent<engine::Image>()->enabled());
    // The two A buttons in the opposite order to the slots: both right.
    std::vector<int> aes;
    for (int k = 0; k < 7; ++k)
        if (juego.letras[size_t(k)] == 'A') aes.push_back(k);
    ASSERT_EQ(aes.size(), 2u);
    std::vector<int> plan;
    std::vector<bool> usado(7, false);
    for (size_t i : Abiertos()) {
        int k = -1;
        // plan.size() is the number of letters already planned. The A of slot 4 comes after M, O
        // and F, so the size is 3 and it takes aes[1]; the A of slot 6 comes at size 5 and takes
        // aes[0].
        if (juego.palabra[i] == 'A') k = plan.size() < 4 ? aes[1] : aes[0];
        // Runs only while no button is chosen, so it leaves the choice for an A alone. For other
        // letters it takes the first unused button that matches.
        for (int b = 0; b < 7 && k < 0; ++b)
            if (!usado[size_t(b)] && juego.letras[size_t(b)] == juego.palabra[i]) k = b;
        usado[size_t(k)] = true;
        plan.push_back(k);
    }
    for (int k : plan) Tocar(k);
    EXPECT_EQ(juego.aciertos, 8);
    EXPECT_EQ(juego.Puntos(juego.jugadorActual), 1);
    EXPECT_TRUE(BotonesLibres().empty()) << "every button is used up during the pause";
}

TEST_F(AdivinarPersonajeTest, CluesComeInOrderAndACountryWithoutAFlagGivesTheYearInItsPlace) {
    struct Caso {
        const char* nombre;
        // The picture over each clue shown, in order (the category and the sex are their own picture).
        std::vector<std::string> extras;
        const char* anio;
    };
    const Caso casos[] = {
        // Category, sport, sex, then no flag for New Zealand: the year comes in its place.
        {"Jonah Lomu", {"", "🏉", "", ""}, "1975"},
        {"Lionel Messi", {"", "⚽", "", "🇦🇷", ""}, "1987"},
    };
    for (const Caso& c : casos) {
        ArrancarDevice(2).G036_Destapadas = 0;
        G036_AdivinarPersonaje& juego = Abrir();
        Con(c.nombre);
        // More failures than there are clues to add. The category is already up, so Lionel Messi
        // gets his last clue on the fourth failure and Jonah Lomu, whose country is skipped, on
        // the third; the failures after that must add nothing.
        for (int intento = 0; intento < 6; ++intento) {
            ASSERT_TRUE(juego.jugando);
            Fallar();
        }
        const std::vector<engine::GameObject*> pistas = juego.Pistas();
        ASSERT_EQ(pistas.size(), c.extras.size()) << c.nombre << ": no clue after the last kind";
        // The skipped kind is counted too: Jonah Lomu reaches 5 here with only 4 clues visible.
        EXPECT_EQ(juego.pistasMostradas, 5);
        std::vector<std::string> extrasVistos;
        for (engine::GameObject* pista : pistas) {
            // In a clue, child 0 is the text that carries the year and child 1 the extra picture.
            // An inactive picture is recorded as an empty string, to line up with the table of
            // cases.
            engine::GameObject* dibujo = &pista->transform().GetChild(1)->gameObject();
            extrasVistos.push_back(dibujo->activeSelf() ? dibujo->GetComponent<engine::Image>()->sprite.text : "");
        }
        EXPECT_EQ(extrasVistos, c.extras) << c.nombre;
        // The last clue is the birth year in both cases, so its text must be on, while the first
        // clue, the category, keeps its text off.
        engine::GameObject* anio = &pistas.back()->transform().GetChild(0)->gameObject();
        EXPECT_TRUE(anio->activeSelf());
        EXPECT_EQ(anio->GetComponent<engine::Text>()->text, c.anio);
        EXPECT_FALSE(pistas.front()->transform().GetChild(0)->gameObject().activeSelf());
        // A skipped kind's clone stays in the panel, hidden, until the next name.
        EXPECT_EQ(juego.panelPistasGO->transform().childCount(), 5) << c.nombre;
    }
}

TEST_F(AdivinarPersonajeTest, SingleLivesRunOutThenOneContinueGivesOneBack) {
    G036_AdivinarPersonaje& juego = Single(41);
    ASSERT_EQ(juego.vidas, 0);
    const size_t pistas = juego.Pistas().size();
    Fallar();
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"})) << "the first failed attempt ends level 41";
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(juego.Pistas().size(), pistas) << "no clue for the attempt that ended it";
    // The wrong letters went back, so there is a free button to tap. If the tap does nothing, it
    // is because play has stopped and not because the button was used.
    Tocar(BotonesLibres()[0]);
    EXPECT_EQ(juego.pulsadas, 0) << "nothing while the offer is open";

    juego.ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.vidas, 1);
    EXPECT_EQ(juego.Vidas().size(), 1u);
    // Level 41 reveals nothing and Fallar places no right letter, so after the continue the slots
    // hold only blanks and spaces.
    EXPECT_EQ(Huecos().find_first_not_of("_ "), std::string::npos) << "the name goes on as it stood";
    // This failure spends the life the continue gave, from 1 to 0. Having 0 lives is still a
    // playing state; only the next failure ends the level.
    Fallar();
    EXPECT_TRUE(juego.jugando) << "at 0 lives play goes on";
    // The life icons are counted a frame after the failed attempt.
    StepFrames(1);
    EXPECT_TRUE(juego.Vidas().empty());
    EXPECT_EQ(juego.Pistas().size(), pistas + 1);
    Fallar();
    // The offer comes only once. The second time the lives run out, the final menu opens directly,
    // marked as a loss.
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded", "AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(AdivinarPersonajeTest, SingleFailedAttemptsTakeALifeEachAndTheOneAfterTheLastEndsTheLevel) {
    G036_AdivinarPersonaje& juego = Single(21);
    ASSERT_EQ(juego.vidas, 2);
    // The loop variable is the number of lives expected after each failure: 1, then 0. Two lives
    // therefore allow three failed attempts, and the third is the one that ends the level.
    for (int vidas = 1; vidas >= 0; --vidas) {
        Fallar();
        StepFrames(1);
        EXPECT_EQ(juego.vidas, vidas);
        EXPECT_EQ(int(juego.Vidas().size()), vidas);
        EXPECT_TRUE(menu.llamadas.empty());
    }
    Fallar();
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
}

TEST_F(AdivinarPersonajeTest, DeviceFailsPassTheTurnAndACompletedNameScoresForThePlayerOnTurn) {
    G036_AdivinarPersonaje& juego = Device(8);
    EXPECT_EQ(juego.rondasTotales, 6);
    EXPECT_EQ(juego.destapadas, 1);
    EXPECT_TRUE(juego.panelSuperiorGO->activeSelf());
    EXPECT_FALSE(juego.panelVidasGO->activeSelf());
    EXPECT_EQ(juego.marcadorMultiple->NumeroPestanas(), 8);
    const VariablesGlobales& globales = *VariablesGlobales::instance;
    // Reads the background again at each call and sets the alpha to 1, so only red, green and blue
    // are compared.
    auto colorFondo = [&] {
        const engine::Color c = juego.sprFondo->color;
        return engine::Color(c.r, c.g, c.b, 1);
    };
    // Round the table, no player skipped, the background in the colour of the one on turn.
    int pases = 0;
    // The starting player is not assumed. Passing from any of the 8 players to player 6 takes at
    // most 7 failures, so the limit on pases only stops the loop if the turn gets stuck.
    while (juego.jugadorActual != 6 && pases < 8) {
        const int antes = juego.jugadorActual;
        Fallar();
        EXPECT_EQ(juego.jugadorActual, (antes + 1) % 8);
        EXPECT_EQ(juego.marcadorMultiple->PlayerActual(), juego.jugadorActual);
        pases++;
    }
    EXPECT_EQ(colorFondo(), engine::Color(0.5f, 0.5f, 0.5f, 1)) << "grey from player 6 on";
    Fallar();
    EXPECT_EQ(colorFondo(), globales.ColorJugador(7));
    // Player 7 is the last of the table, so this pass wraps round to player 0.
    Fallar();
    EXPECT_EQ(colorFondo(), globales.ColorJugador(0));

    // Kept because the next name moves the turn on, and the last checks compare against the player
    // who solved this one.
    const int solucionador = juego.jugadorActual;
    Acertar();
    EXPECT_EQ(juego.Puntos(solucionador), 1);
    EXPECT_EQ(juego.marcadorMultiple->Puntuacion(solucionador), "1");
    ASSERT_TRUE(juego.masUnoGO->activeSelf());
    EXPECT_EQ(juego.masUnoGO->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->color,
              globales.ColorJugador(solucionador));
    EXPECT_EQ(juego.jugadorActual, solucionador);
    ASSERT_TRUE(SiguienteNombre());
    EXPECT_FALSE(juego.masUnoGO->activeSelf());
    EXPECT_EQ(juego.jugadorActual, (solucionador + 1) % 8) << "the next player starts the next name";
    EXPECT_EQ(juego.rondasText->text, "2 / 6");
    EXPECT_EQ(juego.Pistas().size(), 1u);
}

TEST_F(AdivinarPersonajeTest, TheLastNameEndsTheGameAtOnceAndEqualScoresListTheLowerPlayerFirst) {
    ArrancarDevice(3).G036_RondasTotales = 3;
    G036_AdivinarPersonaje& juego = Abrir();
    // The first player is not fixed, so the players are named by their distance from whoever
    // starts. If 2 starts, a is 2, b is 0 and c is 1.
    const int a = juego.jugadorActual, b = (a + 1) % 3, c = (a + 2) % 3;
    Acertar();  // a
    ASSERT_TRUE(SiguienteNombre());
    Fallar();  // b passes to c
    Acertar();  // c
    ASSERT_TRUE(SiguienteNombre());
    ASSERT_EQ(juego.jugadorActual, a);
    Fallar();  // a passes to b
    Acertar();  // b
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"})) << "no pause after the last name";
    EXPECT_TRUE(juego.masUnoGO->activeSelf());
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Juego().Puntos(a) + Juego().Puntos(b) + Juego().Puntos(c), 3.f);
    // The names were completed in the order a, c, b, but with one point each the list goes by
    // player number, whoever started.
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1, 2})) << "one name each";
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(AdivinarPersonajeTest, DeviceRanksByNamesCompleted) {
    ArrancarDevice(3).G036_RondasTotales = 3;
    G036_AdivinarPersonaje& juego = Abrir();
    const int a = juego.jugadorActual, b = (a + 1) % 3, c = (a + 2) % 3;
    Fallar();  // a passes to b
    Acertar();  // b
    ASSERT_TRUE(SiguienteNombre());
    // After a completed name the turn goes to the player after the one who solved it, not after
    // the one who started it. Here b solved, so c begins.
    ASSERT_EQ(juego.jugadorActual, c);
    Fallar();  // c passes to a
    Fallar();  // a passes to b
    Acertar();  // b
    ASSERT_TRUE(SiguienteNombre());
    Acertar();  // c
    // b completed two names, c one and a none, which gives each place a different score and leaves
    // no tie to settle.
    EXPECT_EQ(Orden(), (std::vector<int>{b, c, a}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 2);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[2].puntuacion, 0);
}

TEST_F(AdivinarPersonajeTest, APilotWinsEveryKindOfSingleLevel) {
    // One level from the start and the last of each ten, which covers every number of lives from 4
    // down to 0.
    for (int nivel : {1, 10, 20, 30, 40, 50}) {
        G036_AdivinarPersonaje& juego = Single(nivel);
        const int nombres = juego.rondasTotales;
        for (int nombre = 0; nombre < nombres; ++nombre) {
            // Every life spent on the first name; still won.
            while (nombre == 0 && juego.vidas > 0 && Intento(0)) {
            }
            // Intento(0) returns false if a name allows no fully wrong attempt, and the loop then
            // stops with lives left, which this catches. It is checked on each name, so it also
            // shows that a new name gives no lives back.
            EXPECT_EQ(juego.vidas, 0) << nivel;
            Acertar();
            // The last name is followed by the end of the level and not by another name, so there
            // is nothing to wait for.
            if (nombre + 1 < nombres) {
                ASSERT_TRUE(SiguienteNombre()) << nivel;
            }
        }
        EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle") << nivel;
        EXPECT_EQ(menu.ultimoMuerto, false) << nivel;
        EXPECT_EQ(juego.rondaActual, nombres);
    }
}

TEST_F(AdivinarPersonajeTest, AHeadlessRunWithScriptedAnswersEndsWithTheSameLine) {
    ComprobarLineaHeadless(
        36, "AbrirMenuJuegoFinJuego", 3,
        [&]() -> G036_AdivinarPersonaje& {
            // Three rounds, to match the three names the script completes.
            ArrancarDevice(3).G036_RondasTotales = 3;
            return Abrir();
        },
        [&](G036_AdivinarPersonaje&) {
            // The first and third names are solved at once. The second takes a fully wrong attempt
            // and one with a single right letter before it is solved; Acertar counts the slots
            // still open, so it also finishes a name that is partly solved.
            Acertar();
            SiguienteNombre();
            Fallar();
            Intento(1);
            Acertar();
            SiguienteNombre();
            Acertar();
        });
}

}  // namespace
}  // namespace N036_AdivinarPersonaje
