// The runner: floor carry read from floor names, falls and respawns, checkpoints, arrival and
// elimination, as the physics step drives them.
#include <gtest/gtest.h>

#include <cmath>

#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/NombreSuelo.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "tests/games/course_races/039_FallChicos/ControladorQuietoFixture.h"

namespace N039_FallChicos {
namespace {

using engine::Vector2;

// Leer looks only at what stands before the first underscore, or at the whole name when there is
// none, and splits that at commas. Each part is read by itself: one that is not wholly a number
// gives 0 without spoiling the other, so "1;5,2_x" gives {0, 2}. A missing second part is 0 and a
// third is ignored.
TEST(NombreSueloTest, ReadsTheCarryVelocityBeforeTheFirstUnderscore) {
    struct Caso {
        const char* nombre;
        Vector2 velocidad;
    };
    for (Caso c : {Caso{"0,0_suelo", {0, 0}}, Caso{"1,-0.5_suelo", {1, -0.5f}}, Caso{"a,b_suelo", {0, 0}},
                   Caso{"1.5,0_cinta_2,2", {1.5f, 0}}, Caso{"-2.00,0.25", {-2, 0.25f}}, Caso{"1.5_suelo", {1.5f, 0}},
                   Caso{"", {0, 0}}, Caso{"_suelo", {0, 0}}, Caso{"1,2,3_x", {1, 2}}, Caso{"1;5,2_x", {0, 2}}}) {
        const Vector2 v = NombreSuelo::Leer(c.nombre);
        EXPECT_FLOAT_EQ(v.x, c.velocidad.x) << '"' << c.nombre << '"';
        EXPECT_FLOAT_EQ(v.y, c.velocidad.y) << '"' << c.nombre << '"';
    }
}

// Values are rounded to two decimals, not cut: 0.0051 becomes 0.01 and 12.344 becomes 12.34. The
// way back through Leer is therefore exact only for velocities with at most two decimals.
TEST(NombreSueloTest, WritesTwoDecimalsWithAPointAndReadsBackTheSame) {
    EXPECT_EQ(NombreSuelo::Escribir({1.5f, -0.25f}), "1.50,-0.25_suelo");
    EXPECT_EQ(NombreSuelo::Escribir({-2, 0}), "-2.00,0.00_suelo");
    EXPECT_EQ(NombreSuelo::Escribir({0.0051f, 12.344f}), "0.01,12.34_suelo");
    const Vector2 leida = NombreSuelo::Leer(NombreSuelo::Escribir({-1.23f, 0.5f}));
    EXPECT_FLOAT_EQ(leida.x, -1.23f);
    EXPECT_FLOAT_EQ(leida.y, 0.5f);
}

class PlayerFallChicosTest : public ControladorQuietoFixture {
protected:
    // Runs until the runner has come back from a fall (or the time is up).
    void EsperarVuelta(PlayerFallChicos& jugador, float segundos = 3) {
        // The limit is counted in frames of 1/60 s, so the default 3 seconds are 180 frames. The
        // loop also ends when time runs out, so a caller has to check for itself that the runner
        // is back.
        for (int i = 0; i < int(segundos * 60) && jugador.estadoPlayer == EstadosPlayer::cayendo; ++i) StepFrames(1);
    }
};

TEST_F(PlayerFallChicosTest, AMovingFloorCarriesARunnerWithoutAnyForce) {
    Suelo({-50, 0}, {20, 6}, "-2,0_suelo");
    PlayerFallChicos& humano = Corredor(0, false, {-45, 0});
    const float x0 = humano.transform().position().x;
    StepSeconds(1);
    EXPECT_EQ(humano.estadoPlayer, EstadosPlayer::normal);
    EXPECT_TRUE(humano.tocandoSuelo);
    // One second on a floor of -2 units per second gives -2 units; the tolerance of 0.1 is the
    // carry of three frames.
    EXPECT_NEAR(humano.transform().position().x - x0, -2.f, 0.1f);
    EXPECT_NEAR(humano.rb->velocity().x, 0, 1e-3);  // carried, not pushed
}

TEST_F(PlayerFallChicosTest, AStillFloorHoldsAHumanWithHisStickAtRest) {
    Suelo({-50, 0}, {20, 6});
    // He starts at y 1, off the floor's middle, so that a pull toward the middle line would show
    // as well.
    PlayerFallChicos& humano = Corredor(0, false, {-45, 1});
    StepSeconds(1);
    EXPECT_NEAR(humano.transform().position().x, -45, 1e-3);
    EXPECT_NEAR(humano.transform().position().y, 1, 1e-3);
}

TEST_F(PlayerFallChicosTest, LeavingTheBandIsAFallEvenOverFloor) {
    Suelo({-50, 0}, {20, 12});
    // The two heights, 3.9 and 4.1, enclose the edge of the band. The floor reaches past both, so
    // only the height can cause the fall.
    PlayerFallChicos& humano = Corredor(0, false, {-45, 3.9f});
    StepFrames(3);
    EXPECT_EQ(humano.estadoPlayer, EstadosPlayer::normal);
    Colocar(humano, {-45, 4.1f});
    StepFrames(2);
    EXPECT_EQ(humano.estadoPlayer, EstadosPlayer::cayendo);
}

TEST_F(PlayerFallChicosTest, WithoutFloorARunnerFallsBehindTheCourseAndComesBackAtItsCheckpoint) {
    PlayerFallChicos& bot = Corredor(10, true, {-300, 0});
    EXPECT_EQ(bot.estadoPlayer, EstadosPlayer::cayendo);
    EXPECT_FALSE(bot.tocandoSuelo);
    EXPECT_EQ(bot.spr->sortingLayerName, "Fondo-4");
    EXPECT_FALSE(bot.col->enabled());
    // The start checkpoint is 2 inside the view's right edge.
    EXPECT_FLOAT_EQ(bot.puntoControl.x, 8);
    // The current node and the checkpoint's node are set apart on purpose: the 3 found after the
    // return can only come from indiceNodoPuntoControl.
    bot.indiceNodo = 7;
    bot.indiceNodoPuntoControl = 3;
    EsperarVuelta(bot);
    ASSERT_EQ(bot.estadoPlayer, EstadosPlayer::normal);
    EXPECT_NEAR(bot.transform().position().x, 8, 1e-3);
    EXPECT_NEAR(bot.transform().position().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(bot.transform().localScale().x, PlayerFallChicos::kEscalaNormal);
    // A turn of 180 degrees points the runner's local right toward negative x, the direction in
    // which checkpoints advance.
    EXPECT_NEAR(bot.transform().eulerAngles().z, 180, 1e-3);
    EXPECT_EQ(bot.indiceNodo, 3);
    EXPECT_TRUE(bot.col->enabled());
    EXPECT_EQ(bot.spr->sortingLayerName, "Default");
    // The body came along: the next physics steps go on from the checkpoint, not from the fall.
    Suelo({8, 0}, {4, 4});
    // With its target on the very spot where it stands, the bot has nowhere to steer, so a larger
    // shift would come from a body left at the old place.
    bot.target = {8, 0};
    StepFrames(10);
    EXPECT_NEAR(bot.transform().position().x, 8, 0.5f);
    EXPECT_EQ(bot.estadoPlayer, EstadosPlayer::normal);
}

TEST_F(PlayerFallChicosTest, CheckpointsOnlyMoveForward) {
    engine::GameObject* tramos = Make("Tramos");
    // These five nodes take the global indices 0 to 4. They make the second list start at 5, so a
    // local index stored by mistake would show as 0.
    PiezasTramo::Nodos(*tramos, 7, {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}, {-5, 0}});
    NodosPath& lista = PiezasTramo::Nodos(*tramos, 7, {{-21, 0}, {-22, 0}, {-23, 0}});
    ASSERT_EQ(lista.nodos[0]->indiceGlobal, 5);

    PlayerFallChicos& bot = Corredor(10, true, {-300, 0});
    // Forward means a smaller x: -20 lies beyond the starting checkpoint at 8, so it replaces it,
    // along with the global index of the list's first node.
    bot.EstablecerPuntoControl({-20, 1}, lista);
    EXPECT_EQ(bot.puntoControl, Vector2(-20, 1));
    EXPECT_EQ(bot.indiceNodoPuntoControl, 5);
    // Behind the stored one: ignored, even though it is reached later.
    bot.EstablecerPuntoControl({-12, 0}, lista);
    // An equal x is not forward either; the different y would give away a replacement.
    bot.EstablecerPuntoControl({-20, -2}, lista);
    EXPECT_EQ(bot.puntoControl, Vector2(-20, 1));
    // The runner has been falling since it was placed, so the return uses the checkpoint as it
    // stands at the end of the fall, not at its start.
    EsperarVuelta(bot);
    EXPECT_NEAR(bot.transform().position().x, -20, 1e-3);
    EXPECT_EQ(bot.indiceNodo, 5);
}

TEST_F(PlayerFallChicosTest, CrossingACheckpointAreaOffersItsPosition) {
    Suelo({-30, 0}, {20, 6});
    engine::GameObject* tramo = Make("Tramo");
    tramo->transform().SetPosition({-25, 0, 0});
    NodosPath& lista = PiezasTramo::Nodos(*tramo, 7, {{-1, 0}});
    PiezasTramo::Control(*tramo, 0, lista);
    PlayerFallChicos& humano = Corredor(0, false, {-24.5f, 0.5f});
    StepFrames(3);
    // What is stored is the area's own position, not the point (-24.5, 0.5) where the runner
    // touched it.
    EXPECT_EQ(humano.puntoControl, Vector2(-25, 0));
    EXPECT_EQ(humano.indiceNodoPuntoControl, lista.nodos[0]->indiceGlobal);
}

TEST_F(PlayerFallChicosTest, BotsAreHeardFallingOnlyInsideTheViewHumansAlways) {
    struct Caso {
        int numero;
        bool bot;
        float x;
        bool suena;
    };
    for (Caso c : {Caso{10, true, -300, false}, Caso{11, true, 12, false}, Caso{12, true, 0, true},
                   Caso{1, false, -300, true}}) {
        // Each runner needs floor of its own, or it would already be falling before the call to
        // Caer that the test listens for.
        Suelo({c.x, 0}, {2, 2});
        PlayerFallChicos& jugador = Corredor(c.numero, c.bot, {c.x, 0});
        ASSERT_EQ(jugador.estadoPlayer, EstadosPlayer::normal);
        jugador.Caer();
        EXPECT_EQ(jugador.aSource->isPlaying(), c.suena) << "runner " << c.numero << " at x " << c.x;
    }
}

TEST_F(PlayerFallChicosTest, AHumanFarBehindTheViewIsEliminatedABotNever) {
    // The view's right edge is at 10 and the race runs left, so both floors lie behind the view.
    // The elimination limit falls between 11.45 and 14, and the floors keep a fall from
    // interfering.
    Suelo({11.45f, 0}, {1, 6});
    Suelo({14, 0}, {2, 6});
    PlayerFallChicos& cerca = Corredor(0, false, {11.45f, 0});
    PlayerFallChicos& bot = Corredor(10, true, {14, 0});
    PlayerFallChicos& lejos = Corredor(1, false, {14, 1});
    StepFrames(1);
    EXPECT_FALSE(cerca.muerto);
    EXPECT_FALSE(bot.muerto);
    EXPECT_TRUE(lejos.muerto);
    EXPECT_FALSE(lejos.gameObject().activeSelf());
    EXPECT_EQ(juego->numeroMuertosDevice, 1);
    EXPECT_TRUE(juego->arrayMuertos[1]);
}

TEST_F(PlayerFallChicosTest, CrossingTheGoalLineArrivesOnceAndStops) {
    Suelo({-50, 0}, {20, 6}, "-3,0_suelo");
    juego->posicionMeta = -48;
    // The floor alone takes him over the line: 1 unit at 3 units per second is about 20 frames,
    // and the rest of the second is spent past it.
    PlayerFallChicos& humano = Corredor(0, false, {-47, 0});
    StepSeconds(1);
    EXPECT_EQ(humano.estadoPlayer, EstadosPlayer::meta);
    EXPECT_EQ(juego->numeroLlegadosTotales, 1);
    EXPECT_EQ(humano.lugarMostrado, 1);
    EXPECT_EQ(humano.posicionText->text, "1");
    // Past the line nothing moves it any more, the carrying floor included.
    const float x = humano.transform().position().x;
    // Were he still carried, this second would move him 3 units; an arrival counted on each frame
    // past the line would also raise the total.
    StepSeconds(1);
    EXPECT_NEAR(humano.transform().position().x, x, 0.05f);
    EXPECT_EQ(juego->numeroLlegadosTotales, 1);
}

TEST_F(PlayerFallChicosTest, AFallOverTheGoalLineIsNotAnArrival) {
    // The bot at -300 is already past this line while it falls. It comes back at x 8, short of the
    // line, and the five extra frames cover the steps just after that.
    juego->posicionMeta = -250;
    PlayerFallChicos& bot = Corredor(10, true, {-300, 0});
    EXPECT_EQ(bot.estadoPlayer, EstadosPlayer::cayendo);
    EsperarVuelta(bot);
    StepFrames(5);
    EXPECT_EQ(juego->numeroLlegadosTotales, 0);
    EXPECT_NE(bot.estadoPlayer, EstadosPlayer::meta);
}

TEST_F(PlayerFallChicosTest, ABotsPlaceLabelIsHiddenAHumansShowsItsPlace) {
    Suelo({0, 0}, {6, 6});
    PlayerFallChicos& bot = Corredor(10, true, {1, 0});
    PlayerFallChicos& humano = Corredor(0, false, {-1, 0});
    // The bot's label is hidden through its parent object, so the parent's own active flag is the
    // one to look at.
    EXPECT_FALSE(bot.posicionText->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(humano.posicionText->gameObject().activeInHierarchy());
    humano.MostrarLugar(4);
    EXPECT_EQ(humano.posicionText->text, "4");
}

TEST_F(PlayerFallChicosTest, ABotSteersTowardItsWaypoint) {
    Suelo({-10, 0}, {30, 6});
    engine::GameObject* tramo = Make("Tramo");
    // A single node is also the last of the course, which a type 7 list keeps as target even once
    // reached, so the aim is still there after six seconds.
    PiezasTramo::Nodos(*tramo, 7, {{-12, 2}});
    PlayerFallChicos& bot = Corredor(10, true, {0, 0});
    StepSeconds(6);
    EXPECT_NEAR(bot.target.x, -12, 1e-4);
    EXPECT_NEAR(bot.target.y, 2, 1e-4);
    EXPECT_LT(engine::Vec2::Distance(bot.transform().position2D(), {-12, 2}), 0.6f);
}

TEST_F(PlayerFallChicosTest, NothingMovesWhileTheRaceStandsStill) {
    Suelo({-50, 0}, {20, 6}, "-2,0_suelo");
    PlayerFallChicos& humano = Corredor(0, false, {-45, 0});
    juego->jugando = false;
    // The start is read after the race is stopped, so any carry before that does not count. A
    // running race would move him 2 units in the second that follows.
    const float x = humano.transform().position().x;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(humano.transform().position().x, x);
}

}  // namespace
}  // namespace N039_FallChicos
