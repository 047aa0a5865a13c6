// The end of a Single level: the result text, tint and button caption of each case, the saved
// progress, the staged reveal of the buttons, and the rewarded continue with its handles.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
// Checks how a Single level ends, from the result panel to the advert that buys another chance.
// Jugar sets level and progress, opens the game scene and returns its menu; a test then ends the
// level with AbrirMenuFinJuegoSingle or offers a continue with AbrirMenuRewarded. Both stop game
// time and reveal their buttons in real seconds. The advert's result arrives some frames after the
// click and is meant for the game held in the menu's `iJuegos`, so some tests take away the scene,
// the game or the registration before it comes.
constexpr int kJuego = 39;  // 10 single levels

class MenuJuegosSingleTest : public shell_test::ShellFixture {
protected:
    // Level `nivel` of game 39 with `acabados` levels already finished.
    MenuJuegos& Jugar(int nivel, int acabados) {
        // Arrancar comes first because it supplies the globals. Level and progress are written
        // before the scene opens, so the menu and the game start with them.
        VariablesGlobales& g = Arrancar();
        g.juegos->Juego(kJuego).nivelesSingleAcabados = acabados;
        g.nivelSingle = nivel;
        AbrirJuego("G039_FallChicos", kJuego, TipoJugar::single);
        return *MenuJuegos::Actual();
    }
    // Looked up afresh on each call, so the result belongs to the scene that is open now; a
    // pointer kept over a reload would be stale.
    shell_test::JuegoDePrueba* Juego() { return Engine::FindObjectOfType<shell_test::JuegoDePrueba>(); }
    // The caption is the button's second child, and the button must have one with a Text.
    static std::string Leyenda(const Ref<GameObject>& boton) {
        return boton->transform().GetChild(1)->gameObject().GetComponent<Text>()->text;
    }
    static Color Tinte(const MenuJuegos& menu) { return menu.panelInfo->GetComponent<Image>()->color; }
    int Eventos(const std::string& nombre) const {
        int n = 0;
        for (const auto& e : analytics->events()) n += e.name == nombre;
        return n;
    }
};
}  // namespace

TEST_F(MenuJuegosSingleTest, EachResultHasItsTextTintCaptionAndNextLevel) {
    // A level's starting state, what the menu must show for it, and the state it must leave
    // behind. `muerto` is true when the level was lost.
    struct Caso {
        const char* nombre;
        bool muerto;
        int nivel, acabados;
        std::string texto;
        Color tinte;
        std::string leyenda;
        int nivelDespues, acabadosDespues;
        bool acabeJuego;
    } casos[] = {
        {"lost", true, 3, 2, "Level 3 / 10", Color::FromBytes(207, 4, 0, 110), "REPLAY", 3, 2, false},
        {"won", false, 3, 2, "Level 3 / 10 completed", Color::FromBytes(0, 107, 205, 110), "NEW LEVEL", 4, 3, false},
        {"won a finished level again", false, 2, 5, "Level 2 / 10 completed", Color::FromBytes(0, 107, 205, 110),
         "NEW LEVEL", 3, 5, false},
        {"won the last level", false, 10, 9, "10 levels completed. Congratulations", Color::FromBytes(4, 183, 0, 110),
         "REPLAY", 10, 10, true},
        {"won the last level again", false, 10, 10, "10 levels completed. Congratulations",
         Color::FromBytes(4, 183, 0, 110), "REPLAY", 10, 10, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MenuJuegos& menu = Jugar(c.nivel, c.acabados);
        menu.AbrirMenuFinJuegoSingle(c.muerto);
        EXPECT_EQ(menu.textInfo->text, c.texto);
        // The text is also kept as a plain string, which has to agree with the label.
        EXPECT_EQ(menu.textoInfo, c.texto);
        EXPECT_EQ(Tinte(menu), c.tinte);
        EXPECT_EQ(Leyenda(menu.botonesSingle_ReplayNewLevelGO), c.leyenda);
        // Winning level 3 leads to 4, but level 10 of 10 has no successor and stays at 10. A loss
        // stays where it was.
        EXPECT_EQ(VariablesGlobales::instance->nivelSingle, c.nivelDespues);
        // The finished count never falls: winning level 3 with 2 finished gives 3, while winning
        // level 2 with 5 finished leaves 5.
        EXPECT_EQ(VariablesGlobales::instance->juegos->Juego(kJuego).nivelesSingleAcabados, c.acabadosDespues);
        EXPECT_EQ(menu.acabeJuego, c.acabeJuego);
        EXPECT_EQ(Time::timeScale(), 0.f);
        StepSeconds(1.1f);
        // A finished game offers neither replay nor next level, only the way out.
        EXPECT_EQ(Visible(menu.botonesSingle_ReplayNewLevelGO), !c.acabeJuego);
        EXPECT_TRUE(Visible(menu.botonesSingle_NewGameGO));
        EXPECT_TRUE(Visible(menu.botonesSingle_RandomGO));
    }
}

TEST_F(MenuJuegosSingleTest, AWonLevelIsSavedForTheNextRun) {
    Jugar(1, 0).AbrirMenuFinJuegoSingle(false);
    // The restart drops the running state, so the count read next has to come from the saved
    // preferences. Jugar would not do here, since it overwrites that count.
    Reiniciar();
    EXPECT_EQ(Arrancar().juegos->Juego(kJuego).nivelesSingleAcabados, 1);
}

TEST_F(MenuJuegosSingleTest, ResultAndButtonsComeAfterOneRealSecond) {
    MenuJuegos& menu = Jugar(2, 1);
    const float tiempo = Time::time();
    menu.AbrirMenuFinJuegoSingle(true);
    EXPECT_TRUE(Visible(menu.panelContenedorGO));
    EXPECT_FALSE(Visible(menu.panelSingleGO));
    EXPECT_FALSE(Visible(menu.panelBotonesSingleGO));
    // 0.9 and then 0.2 more seconds bracket the one-second reveal.
    StepSeconds(0.9f);
    EXPECT_FALSE(Visible(menu.panelBotonesSingleGO));
    StepSeconds(0.2f);
    EXPECT_TRUE(Visible(menu.panelSingleGO));
    EXPECT_TRUE(Visible(menu.panelInfo));
    EXPECT_TRUE(Visible(menu.panelShare));
    EXPECT_TRUE(Visible(menu.botonesSingle_ReplayNewLevelGO));
    // No continue was offered at this end.
    EXPECT_FALSE(Visible(menu.botonesSingle_ContinuarRewardedGO));
    // 1.1 real seconds went by without moving the game clock.
    EXPECT_FLOAT_EQ(Time::time(), tiempo);
    Tocar(menu.botonesSingle_ReplayNewLevelGO.Get());
    EXPECT_EQ(Escena(), "G039_FallChicos");
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MenuJuegosSingleTest, AReadyContinueHoldsTheLeavingButtonsBackFourSeconds) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(2, 1);
    menu.AbrirMenuRewarded();
    StepSeconds(1.1f);
    EXPECT_TRUE(Visible(menu.botonesSingle_ContinuarRewardedGO));
    EXPECT_FALSE(Visible(menu.botonesSingle_ReplayNewLevelGO));
    EXPECT_FALSE(Visible(menu.botonesSingle_NewGameGO));
    // Brings the wait to 4.1 seconds: one for the panel and three more for the buttons held back.
    StepSeconds(3);
    EXPECT_TRUE(Visible(menu.botonesSingle_ReplayNewLevelGO));
    EXPECT_TRUE(Visible(menu.botonesSingle_RandomGO));
}

TEST_F(MenuJuegosSingleTest, AContinueOfferedWithoutAnAdvertShowsOnceOneIsReady) {
    MenuJuegos& menu = Jugar(2, 1);
    menu.AbrirMenuRewarded();
    StepSeconds(1.1f);
    // With no advert ready at the reveal there is nothing to hold the leaving buttons back for, so
    // they come after one second.
    EXPECT_TRUE(Visible(menu.botonesSingle_ReplayNewLevelGO));
    EXPECT_FALSE(Visible(menu.botonesSingle_ContinuarRewardedGO));
    adverts->SetReady("rewardedVideo", true);
    // One frame is enough in either direction: while the menu is up, the button follows the
    // advert's readiness.
    StepFrames(1);
    EXPECT_TRUE(Visible(menu.botonesSingle_ContinuarRewardedGO));
    adverts->SetReady("rewardedVideo", false);
    StepFrames(1);
    EXPECT_FALSE(Visible(menu.botonesSingle_ContinuarRewardedGO));
}

TEST_F(MenuJuegosSingleTest, AWatchedContinueResumesTheGameOnce) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(2, 1);
    menu.AbrirMenuRewarded();
    StepSeconds(1.1f);
    Tocar(menu.botonesSingle_ContinuarRewardedGO.Get());
    // Gives the advert the frames it needs to end and hand over its reward.
    StepFrames(3);
    EXPECT_EQ(Juego()->continuaciones, 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(Visible(menu.panelContenedorGO));
    // The offer is used up, which keeps the button away at the next end even though the advert is
    // still ready.
    EXPECT_FALSE(menu.mostrarBotonRewardSingle);
    EXPECT_EQ(Eventos("Rewarded-Single"), 1);
    EXPECT_EQ(Escena(), "G039_FallChicos");

    // The next loss ends the level: no second continue.
    menu.AbrirMenuFinJuegoSingle(true);
    // Past both the one-second reveal and the four-second hold, so a missing button is not merely
    // a late one.
    StepSeconds(4.5f);
    EXPECT_FALSE(Visible(menu.botonesSingle_ContinuarRewardedGO));
    EXPECT_EQ(Juego()->continuaciones, 1);
}

TEST_F(MenuJuegosSingleTest, ASkippedOrFailedAdvertGivesNothingAndKeepsTheMenu) {
    for (AdvertResult resultado : {AdvertResult::Skipped, AdvertResult::Failed}) {
        SCOPED_TRACE(ToString(resultado));
        adverts->SetReady("rewardedVideo", true);
        adverts->SetResult("rewardedVideo", resultado);
        // Each round opens the scene again, so the counter of continues starts from zero.
        MenuJuegos& menu = Jugar(2, 1);
        menu.AbrirMenuRewarded();
        StepSeconds(1.1f);
        Tocar(menu.botonesSingle_ContinuarRewardedGO.Get());
        StepFrames(3);
        EXPECT_EQ(Juego()->continuaciones, 0);
        EXPECT_TRUE(Visible(menu.panelContenedorGO));
        // Nothing was used up, so the continue stays on offer for another try.
        EXPECT_TRUE(Visible(menu.botonesSingle_ContinuarRewardedGO));
        EXPECT_EQ(Time::timeScale(), 0.f);
    }
}

TEST_F(MenuJuegosSingleTest, ARewardAfterItsSceneIsGoneIsDropped) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(2, 1);
    menu.AbrirMenuRewarded();
    StepSeconds(1.1f);
    // No frame is stepped between this click and the change of scene, so the advert's result is
    // still outstanding.
    menu.ClickRewarded();
    // The player leaves before the advert's end is reported.
    SceneManager::LoadSceneNow("Inicio");
    // From here `menu` refers to a menu that went with its scene, so only the services and the
    // open scene are checked. The emptied log ties the message to the late result.
    log.Clear();
    StepFrames(3);
    EXPECT_TRUE(log.Contains("reward"));
    EXPECT_EQ(Escena(), "Inicio");
    // The event counts rewards that were given, not adverts that were watched.
    EXPECT_EQ(Eventos("Rewarded-Single"), 0);
}

TEST_F(MenuJuegosSingleTest, ARewardWithoutARegisteredGameIsDroppedAndTheMenuStays) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(2, 1);
    // Only the registration goes; the game object itself is still in the scene.
    menu.iJuegos = nullptr;
    menu.AbrirMenuRewarded();
    StepSeconds(1.1f);
    Tocar(menu.botonesSingle_ContinuarRewardedGO.Get());
    StepFrames(3);
    EXPECT_TRUE(log.Contains("no game registered"));
    EXPECT_TRUE(Visible(menu.panelContenedorGO));
    // With no game to resume, time has to stay stopped behind the menu.
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(Eventos("Rewarded-Single"), 0);
}

TEST_F(MenuJuegosSingleTest, AGameThatIsDestroyedLeavesNoDanglingRegistration) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(2, 1);
    Destroy(&Juego()->gameObject());
    // The destruction has taken effect once this frame is over.
    StepFrames(1);
    // The registration reads as empty once its game is gone, so the advert's end below meets no
    // game instead of a stale pointer.
    EXPECT_FALSE(menu.iJuegos);
    menu.AbrirMenuRewarded();
    StepSeconds(1.1f);
    Tocar(menu.botonesSingle_ContinuarRewardedGO.Get());
    StepFrames(3);
    EXPECT_TRUE(Visible(menu.panelContenedorGO));
}
