// The options screen: the physics settings put back, the Single level grid, the Device bot count,
// the game's option groups and how they show the chosen value, and Play.
#include <gtest/gtest.h>

#include "framework/catalog/AjustesCatalogo.h"
#include "platform/services/Settings.h"
#include "shell/screens/ControladorOpcionesJuego.h"
#include "shell/screens/GrupoOpciones.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::ControladorOpcionesJuego;

namespace {
// Tests of the options screen, from opening it to starting the game. Opciones() writes game, mode
// and player count into the globals and opens the screen; the tests then press its buttons and
// check both the field that was written and the colours that show the choice. Values set before
// Opciones() show what opening the screen resets and what it leaves alone. Option groups are found
// by the prefix of their name and their buttons by the value they stand for, so those names are
// part of what is tested.
class OpcionesJuegoTest : public shell_test::ShellFixture {
protected:
    // The video ids are static and outlive the app of a single test. Left set, they would make the
    // tutorial button appear in later tests.
    void TearDown() override {
        AjustesCatalogo::tutorialSingleArqueros.clear();
        AjustesCatalogo::tutorialDeviceArqueros.clear();
        ShellFixture::TearDown();
    }
    // Single always gets one player, whatever count is passed. Other globals are not touched here,
    // so a test can call Arrancar() first, prepare them, and then see what the screen does with
    // them.
    VariablesGlobales& Opciones(int juegoID, TipoJugar modo, int jugadores = 4) {
        VariablesGlobales& g = Arrancar();
        g.tipoJugar = modo;
        g.numeroJugadores = modo == TipoJugar::single ? 1 : jugadores;
        g.juegoID = juegoID;
        Abrir("OpcionesJuego");
        return g;
    }
    ControladorOpcionesJuego& C() { return *Engine::FindObjectOfType<ControladorOpcionesJuego>(); }
    // The option group of a prefix on the Device panel.
    GameObject* Grupo(const std::string& prefijo, bool single = false) {
        // The two panels hold separate groups that can share a prefix, so the flag decides which
        // copy is found. The name only has to begin with the prefix; the first match wins, and
        // null means there is none.
        GameObject* panel = (single ? C().panelesOpcionesSingleGO : C().panelesOpcionesGO).Get();
        for (GameObject* g : Hijos(panel))
            if (g->name.rfind(prefijo, 0) == 0) return g;
        return nullptr;
    }
    // Looks at direct children only. For a group whose buttons lie deeper, the caller must pass
    // the inner object that holds them.
    static GameObject* Boton(GameObject* grupo, const std::string& valor) {
        for (Transform* t : grupo->transform().children())
            if (t->gameObject().name == valor) return &t->gameObject();
        return nullptr;
    }
    static Color ColorDe(GameObject* objeto) { return objeto->GetComponent<Image>()->color; }
    // The tint of a chosen button: the colour of its group at its place.
    static Color Elegido(GameObject* boton, const std::string& prefijo, bool single = false) {
        // The colour is looked up by the button's place among its siblings, so the order of the
        // buttons must match the order of the group's colours.
        const int i = boton->transform().GetSiblingIndex();
        return shell::GrupoOpciones::Buscar(prefijo, single)->ColorBoton(size_t(i));
    }
    static Color ColorTexto(GameObject* boton, int hijo) {
        return boton->transform().GetChild(hijo)->gameObject().GetComponent<Text>()->color;
    }
};
}  // namespace

TEST_F(OpcionesJuegoTest, OpeningPutsThePhysicsSettingsBack) {
    VariablesGlobales& g = Arrancar();
    // Read before anything is changed, as these are the values that each opening must bring back.
    const AjustesFisica2D recordados = AjustesFisica2D::Actuales();
    struct Cambio {
        const char* juego;
        AjustesFisica2D ajustes;
    } cambios[] = {
        {"bounce threshold 0", {recordados.gravedad, 0.f, recordados.defaultContactOffset}},
        {"contact offset 0.0025", {recordados.gravedad, recordados.umbralVelocidadRebote, 0.0025f}},
        {"sideways gravity", {{9.81f, 0.f}, recordados.umbralVelocidadRebote, recordados.defaultContactOffset}},
    };
    for (const Cambio& c : cambios) {
        SCOPED_TRACE(c.juego);
        AjustesFisica2D::Aplicar(c.ajustes);
        g.juegoID = 39;
        Abrir("OpcionesJuego");
        EXPECT_EQ(AjustesFisica2D::Actuales(), recordados);
    }
    // A replay reloads the game's scene directly and keeps the game's own settings.
    AbrirJuego("G039_FallChicos", 39, TipoJugar::device, 2);
    // Applied after the game has opened, as the game itself would do. The replay must keep the
    // values, since putting them back belongs to the options screen and not to every scene load.
    AjustesFisica2D::Aplicar(cambios[0].ajustes);
    shell::MenuJuegos::Actual()->ClickReplay();
    StepFrames(2);
    EXPECT_EQ(AjustesFisica2D::Actuales(), cambios[0].ajustes);
}

TEST_F(OpcionesJuegoTest, TheLevelGridOpensFinishedLevelsAndTheNextOne) {
    VariablesGlobales& g = Arrancar();
    g.juegos->Juego(39).nivelesSingleAcabados = 3;
    Opciones(39, TipoJugar::single);
    const auto niveles = Hijos(C().contenedorNivelesGO.Get());
    ASSERT_EQ(niveles.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        GameObject* boton = niveles[size_t(n - 1)];
        EXPECT_EQ(boton->name, std::to_string(n));
        EXPECT_EQ(TextoDe(boton), std::to_string(n));
        // Three finished levels open 1 to 3 and also the next one, 4; levels 5 to 10 stay locked.
        const bool abierto = n <= 4;
        EXPECT_EQ(boton->GetComponent<Button>()->interactable, abierto);
        if (!abierto) {
            EXPECT_EQ(boton->GetComponentInChildren<Text>()->color, Color::FromBytes(50, 50, 50));
        }
    }
    EXPECT_FALSE(Visible(C().botonPlay));
    EXPECT_FALSE(Visible(C().panelesDevice));
    // A locked level does nothing; an open one starts the game at that level.
    Tocar(niveles[6]);
    // Index 6 is level 7, which is locked; index 1, tapped next, is level 2, which is open.
    EXPECT_EQ(Escena(), "OpcionesJuego");
    Tocar(niveles[1]);
    EXPECT_EQ(Escena(), "G039_FallChicos");
    EXPECT_EQ(g.nivelSingle, 2);
}

TEST_F(OpcionesJuegoTest, BotButtonsRunFromZeroToTheFreePlaces) {
    // Game 32 takes 1 to 6 players and bots.
    VariablesGlobales& g = Arrancar();
    // More than the free places, to show that the screen goes back to 0 when it offers the choice.
    // With 4 players of at most 6 there are 2 places left, hence the buttons 0, 1 and 2.
    g.numeroBots = 5;
    Opciones(32, TipoJugar::device, 4);
    const auto bots = Hijos(C().contenedorBots.Get());
    ASSERT_EQ(bots.size(), 3u);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(bots[size_t(b)]->name, std::to_string(b));
    EXPECT_EQ(g.numeroBots, 0);
    EXPECT_EQ(ColorDe(bots[0]), ControladorOpcionesJuego::kBotElegido);
    EXPECT_EQ(ColorDe(bots[1]), ControladorOpcionesJuego::kBotNoElegido);
    Tocar(bots[2]);
    EXPECT_EQ(g.numeroBots, 2);
    EXPECT_EQ(ColorDe(bots[2]), ControladorOpcionesJuego::kBotElegido);
    EXPECT_EQ(ColorDe(bots[0]), ControladorOpcionesJuego::kBotNoElegido);
}

TEST_F(OpcionesJuegoTest, NoBotChoiceWithoutBotsOrWithoutRoom) {
    struct Caso {
        const char* nombre;
        int juego, jugadores;
    } casos[] = {{"a game without bots", 39, 4}, {"a full game", 32, 6}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VariablesGlobales& g = Arrancar();
        g.numeroBots = 3;
        Opciones(c.juego, TipoJugar::device, c.jugadores);
        EXPECT_FALSE(Visible(C().panelBots));
        // When there is no choice to make, the stored number is left as it was and not set to 0,
        // so it can't be read as the number of bots in this game.
        EXPECT_EQ(g.numeroBots, 3);
        EXPECT_TRUE(Visible(C().botonPlay));
    }
}

TEST_F(OpcionesJuegoTest, ADeviceVisitStartsAChainAtLevelOneWithEveryone) {
    VariablesGlobales& g = Arrancar();
    // Level and players are set to the opposite of what is expected, so the checks can't pass on
    // values that were right already.
    g.nivelDevice = 7;
    g.jugadoresDeviceActivos.fill(false);
    Opciones(39, TipoJugar::device, 3);
    EXPECT_EQ(g.nivelDevice, 1);
    for (bool activo : g.jugadoresDeviceActivos) EXPECT_TRUE(activo);
    EXPECT_EQ(g.escenaAtras, "Juegos");
}

TEST_F(OpcionesJuegoTest, OnlyTheChosenGamesGroupsShowWithLeadingZerosInTheirPrefix) {
    Opciones(3, TipoJugar::device, 2);
    // Without this the loop below would also pass if game 3 had no group at all and every group
    // were hidden.
    ASSERT_NE(Grupo("003_A"), nullptr);
    EXPECT_TRUE(Visible(C().panelesOpcionesGO));
    // The panel holds the groups of all games at once and switches them on or off. The id is
    // padded to three digits, so game 3 looks for "003_".
    for (GameObject* grupo : Hijos(C().panelesOpcionesGO.Get()))
        EXPECT_EQ(grupo->activeSelf(), grupo->name.rfind("003_", 0) == 0) << grupo->name;
}

TEST_F(OpcionesJuegoTest, AGameWithoutGroupsShowsNoneAndKeepsTheFields) {
    VariablesGlobales& g = Arrancar();
    // Differs from the default of 60, so a reset caused by opening some other game would show.
    g.G003_TiempoJuego = 90;
    Opciones(39, TipoJugar::device, 2);
    EXPECT_FALSE(Visible(C().panelesOpcionesGO));
    EXPECT_EQ(g.G003_TiempoJuego, 90);
    // Neither bots nor options: the panel says there is nothing to pick, and nothing asks for bots.
    EXPECT_TRUE(Visible(C().txtSinOpcionesGO));
    EXPECT_FALSE(Visible(C().panelInfoDeviceGO));
    // With something to pick the note is gone; the caption that asks for bots shows only with bots to pick
    // (game 3 has its time option and no bots, game 27 bots); a game not built yet says so all the same.
    SceneManager::Register("G027_GravityRun", [](Scene& scene) {
        shell::AgregarMenus(scene);
        // Game 27 counts as built only while its scene is registered. Without it the caption would
        // say that the game is not available instead of asking for bots and options.
        GameObject::Create("Juego")->AddComponent<shell_test::JuegoDePrueba>()->id = 27;
    });
    const struct {
        int juego;
        bool nota, bots, leyenda;
        const char* texto;
    } casos[] = {{3, false, false, false, ""},
                 {42, true, false, false, ""},
                 {27, false, true, true, "Pick the bots and options,\nthen press PLAY."},
                 {44, true, false, true, "This game is not\navailable yet."}};
    for (const auto& c : casos) {
        Opciones(c.juego, TipoJugar::device, 2);
        EXPECT_EQ(Visible(C().txtSinOpcionesGO), c.nota) << c.juego;
        EXPECT_EQ(Visible(C().panelBots), c.bots) << c.juego;
        EXPECT_EQ(Visible(C().panelInfoDeviceGO), c.leyenda) << c.juego;
        if (c.leyenda) {
            EXPECT_EQ(C().panelInfoDeviceGO->GetComponent<Text>()->text, c.texto) << c.juego;
        }
    }
    // The test's own scene goes again.
    SceneManager::ClearRegistry();
    // ClearRegistry() drops the standard scenes along with the test's own, so they must be
    // registered again. Game 27 has to be without a scene afterwards, because the test of PLAY
    // expects its levels to be switched off.
    RegistrarEscenas();
}

TEST_F(OpcionesJuegoTest, AChosenOptionStaysForTheRunAndIsGoneAfterARestart) {
    VariablesGlobales& g = Opciones(3, TipoJugar::device, 2);
    GameObject* grupo = Grupo("003_A");
    // Chosen: the group's colour under a white caption; the others light under the grey caption.
    EXPECT_EQ(ColorDe(Boton(grupo, "60")), Elegido(Boton(grupo, "60"), "003_A"));
    EXPECT_EQ(ColorTexto(Boton(grupo, "60"), 0), Color::white());
    EXPECT_EQ(ColorDe(Boton(grupo, "90")), ControladorOpcionesJuego::kFondoNoElegido);
    EXPECT_EQ(ColorTexto(Boton(grupo, "90"), 0), ControladorOpcionesJuego::kNoElegido);
    Tocar(Boton(grupo, "90"));
    EXPECT_EQ(g.G003_TiempoJuego, 90);
    EXPECT_EQ(ColorDe(Boton(grupo, "90")), Elegido(Boton(grupo, "90"), "003_A"));
    EXPECT_EQ(ColorTexto(Boton(grupo, "90"), 0), Color::white());
    EXPECT_EQ(ColorDe(Boton(grupo, "60")), ControladorOpcionesJuego::kFondoNoElegido);

    // Leaving the screen and coming back builds new buttons, so the choice can only come from the
    // stored field.
    Abrir("Juegos");
    Opciones(3, TipoJugar::device, 2);
    EXPECT_EQ(ColorTexto(Boton(Grupo("003_A"), "90"), 0), Color::white());

    Reiniciar();
    // The restarted app has its own globals, so they are taken anew here and the earlier reference
    // is not used any more.
    VariablesGlobales& nuevo = Opciones(3, TipoJugar::device, 2);
    EXPECT_EQ(nuevo.G003_TiempoJuego, 60);
    EXPECT_EQ(ColorTexto(Boton(Grupo("003_A"), "60"), 0), Color::white());
}

TEST_F(OpcionesJuegoTest, EachFormShowsTheChosenValue) {
    VariablesGlobales& g = Opciones(35, TipoJugar::device, 2);
    // F2: the kit buttons themselves (below the fold of the list, so pressed without scrolling).
    Pulsar(Boton(Grupo("035_C"), "2"));
    EXPECT_EQ(g.G035_EquipacionVisitante, 2);
    EXPECT_EQ(ColorDe(Boton(Grupo("035_C"), "2")), Color::FromBytes(9, 171, 12));  // the green kit
    EXPECT_EQ(ColorTexto(Boton(Grupo("035_C"), "2"), 0), Color::white());
    EXPECT_EQ(ColorDe(Boton(Grupo("035_C"), "1")), ControladorOpcionesJuego::kFondoNoElegido);
    EXPECT_EQ(ColorTexto(Boton(Grupo("035_C"), "1"), 0), ControladorOpcionesJuego::kNoElegido);
    // F3: the texts of buttons three levels down, white or black.
    GameObject* tacticas = &Grupo("035_D")->transform().GetChild(0)->GetChild(0)->GetChild(0)->gameObject();
    // Looks the button up at each call, so the same helper serves before and after a press. Here
    // the chosen text is white and the others black, with no change of background checked.
    auto texto = [tacticas](const char* valor) {
        return Boton(tacticas, valor)->transform().GetChild(0)->gameObject().GetComponent<Text>()->color;
    };
    EXPECT_EQ(texto("0"), Color::white());
    EXPECT_EQ(texto("2"), Color::black());
    Pulsar(Boton(tacticas, "2"));
    EXPECT_EQ(g.G035_TacticaLocal, 2);
    EXPECT_EQ(texto("2"), Color::white());
    EXPECT_EQ(texto("0"), Color::black());

    // The Single panel has its own copies of some groups, writing the same fields.
    Opciones(35, TipoJugar::single);
    // The flag picks the Single copy of the group; the press must still write the field that the
    // Device copy uses.
    GameObject* kit = Grupo("035_B", true);
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(Visible(C().panelesOpcionesSingleGO));
    Pulsar(Boton(kit, "3"));
    EXPECT_EQ(g.G035_EquipacionLocal, 3);
    EXPECT_EQ(ColorDe(Boton(kit, "3")), Elegido(Boton(kit, "3"), "035_B", true));
}

TEST_F(OpcionesJuegoTest, DayAndNightSelectTheDayButtonOrEveryOther) {
    VariablesGlobales& g = Opciones(17, TipoJugar::device, 2);
    GameObject* grupo = Grupo("017_B");
    // Gives the colour of the button's background and that of the picture in its first child. Both
    // change with the choice, so they are checked as a pair.
    auto pintado = [grupo](int hijo) {
        GameObject* b = &grupo->transform().GetChild(hijo)->gameObject();
        return std::make_pair(ColorDe(b), b->transform().GetChild(0)->gameObject().GetComponent<Image>()->color);
    };
    const Color dia = shell::GrupoOpciones::Buscar("017_B", false)->ColorBoton(0);
    const Color noche = shell::GrupoOpciones::Buscar("017_B", false)->ColorBoton(1);
    EXPECT_TRUE(g.G017_JuegoDia);
    EXPECT_EQ(pintado(0).first, dia);
    EXPECT_EQ(pintado(0).second, Color::white());
    EXPECT_EQ(pintado(1).first, ControladorOpcionesJuego::kFondoNoElegido);
    EXPECT_EQ(pintado(1).second, ControladorOpcionesJuego::kNoElegido);
    // These buttons are named by words and not numbers: "noche" makes the field false and "dia"
    // makes it true.
    Tocar(Boton(grupo, "noche"));
    EXPECT_FALSE(g.G017_JuegoDia);
    EXPECT_EQ(pintado(0).first, ControladorOpcionesJuego::kFondoNoElegido);
    EXPECT_EQ(pintado(1).first, noche);
    EXPECT_EQ(pintado(1).second, Color::white());
    Tocar(Boton(grupo, "dia"));
    EXPECT_TRUE(g.G017_JuegoDia);
}

TEST_F(OpcionesJuegoTest, AButtonNameThatDoesNotReadIsIgnored) {
    VariablesGlobales& g = Opciones(3, TipoJugar::device, 2);
    GameObject* boton = Boton(Grupo("003_A"), "90");
    // Renamed only after it was found, since Boton() searches by name. Reading just the leading
    // digits would give 90, so the field staying at 60 shows that the whole name has to be a
    // number.
    boton->name = "90s";
    log.Clear();
    Tocar(boton);
    EXPECT_EQ(g.G003_TiempoJuego, 60);
    EXPECT_TRUE(log.Contains("90s"));
    EXPECT_EQ(ColorTexto(Boton(Grupo("003_A"), "60"), 0), Color::white());
}

TEST_F(OpcionesJuegoTest, PlayLoadsTheGamesSceneOrStaysWhenItIsMissing) {
    Opciones(3, TipoJugar::device, 2);
    Tocar(C().botonPlay.Get());
    EXPECT_EQ(Escena(), "G003_CarreraObstaculos");

    // Game 0's scene is not built: PLAY is switched off and the panel says so.
    Opciones(0, TipoJugar::device, 2);
    EXPECT_FALSE(C().botonPlay->GetComponent<Button>()->interactable);
    EXPECT_NE(C().panelInfoDeviceGO->GetComponent<Text>()->text.find("not"), std::string::npos);
    // The button is tapped as well, because looking switched off is not enough: the screen must
    // stay where it is.
    Tocar(C().botonPlay.Get());
    EXPECT_EQ(Escena(), "OpcionesJuego");
    // In Single the levels are switched off the same way.
    Opciones(27, TipoJugar::single);
    for (GameObject* nivel : Hijos(C().contenedorNivelesGO.Get()))
        EXPECT_FALSE(nivel->GetComponent<Button>()->interactable) << nivel->name;
    EXPECT_NE(C().panelInfoSingleGO->GetComponent<Text>()->text.find("not"), std::string::npos);
    Tocar(Hijos(C().contenedorNivelesGO.Get()).front());
    EXPECT_EQ(Escena(), "OpcionesJuego");
}

TEST_F(OpcionesJuegoTest, WifiKeepsTheScreensOwnLayoutWithPlay) {
    VariablesGlobales& g = Arrancar();
    // A Device visit would set this back to 1. Wifi must leave it at 4, because the new chain
    // belongs to Device alone.
    g.nivelDevice = 4;
    Opciones(12, TipoJugar::wifi, 6);
    EXPECT_FALSE(Visible(C().panelesSingle));
    EXPECT_FALSE(Visible(C().panelBots));
    EXPECT_FALSE(Visible(C().panelesOpcionesGO));
    EXPECT_EQ(g.nivelDevice, 4);
    EXPECT_FALSE(Visible(C().botonTutorial));  // no video in Wifi
    Tocar(C().botonPlay.Get());
    EXPECT_EQ(Escena(), "G012_Ahorcado");
}

TEST_F(OpcionesJuegoTest, AnIdOutsideTheCatalogueIsNeverPlayed) {
    for (int id : {-1, 45, 1000}) {
        SCOPED_TRACE(id);
        // Sets the id directly, past the check that the list makes on its tiles, so the options
        // screen has to refuse it by itself.
        Opciones(id, TipoJugar::device, 2);
        Pulsar(C().botonPlay.Get());
        StepFrames(1);
        EXPECT_EQ(Escena(), "OpcionesJuego");
    }
}

TEST_F(OpcionesJuegoTest, TheTutorialButtonShowsOnlyWithAVideo) {
    // The spaces around the id must be cut off: the address opened is the watch page followed by
    // "abc123" alone.
    AjustesCatalogo::tutorialSingleArqueros = "  abc123 ";
    Opciones(25, TipoJugar::single);
    EXPECT_TRUE(Visible(C().botonTutorial));
    Tocar(C().botonTutorial.Get());
    EXPECT_EQ(urls->opened(), std::vector<std::string>{Settings::Text(Settings::kVideoWatchPage) + "abc123"});
    // Each mode has its own video. Only the Single one was set, so the same game shows no button
    // in Device.
    Opciones(25, TipoJugar::device, 2);
    EXPECT_FALSE(Visible(C().botonTutorial));
}

TEST_F(OpcionesJuegoTest, TheOtherAppsButtonBelongsToGame32) {
    Opciones(32, TipoJugar::device, 2);
    ASSERT_TRUE(Visible(C().botonJuegoExternoGO));
    Tocar(C().botonJuegoExternoGO.Get());
    // Comparing the whole list also proves that one tap opens one page and no more.
    EXPECT_EQ(urls->opened(), std::vector<std::string>{Settings::Text(Settings::kExternalGameStorePage)});
    Opciones(39, TipoJugar::device, 2);
    EXPECT_FALSE(Visible(C().botonJuegoExternoGO));
}
