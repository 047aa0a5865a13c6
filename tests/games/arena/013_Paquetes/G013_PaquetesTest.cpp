// The parcel game as players meet it: the seats, clock and traffic of each mode, the rows, carrying
// with its speed factors, drops and deliveries, the bots' limits, the ends and the continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/013_Paquetes/Recogida.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "tests/games/arena/013_Paquetes/PaquetesFixture.h"

namespace N013_Paquetes {
namespace {

// Runs the real parcel scene and reads the game's fields back after figures, parcels and cars have
// been placed by hand. A match opens through Single, or through ArrancarDevice followed by Abrir,
// and options have to be written to the globals between those two calls. Contacts take effect over
// stepped frames, so checks follow Llevar or StepFrames. Tests that carry parcels call SinTrafico
// first, because a passing vehicle would knock a parcel loose halfway.
class G013_PaquetesTest : public PaquetesFixture {
};

TEST_F(G013_PaquetesTest, ASingleLevelSetsTheParcelsTheClockAndTheTraffic) {
    struct Caso {
        int nivel, cajas;
        float segundos, minCoche, maxCoche, minTren, maxTren, extra;
    };
    // Both ends of the level table. Over the nine levels between them all four traffic limits fall
    // by the same 0.9 (2 to 1.1, 25 to 24.1), so the spread between shortest and longest wait
    // stays at 6 s for cars and 10 s for trains.
    for (const Caso c : {Caso{1, 6, 180, 2, 8, 15, 25, 0}, Caso{10, 15, 360, 1.1f, 7.1f, 14.1f, 24.1f, 0.45f}}) {
        SCOPED_TRACE(c.nivel);
        G013_Paquetes& juego = Single(c.nivel);
        EXPECT_EQ(juego.Total(), 6);
        EXPECT_TRUE(juego.EsBot(5));
        EXPECT_FALSE(juego.EsBot(0));
        EXPECT_EQ(juego.single_cajasTotales, c.cajas);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_NEAR(juego.minCoche, c.minCoche, 1e-5f);
        EXPECT_NEAR(juego.maxCoche, c.maxCoche, 1e-5f);
        EXPECT_NEAR(juego.minTren, c.minTren, 1e-5f);
        EXPECT_NEAR(juego.maxTren, c.maxTren, 1e-5f);
        EXPECT_NEAR(juego.ExtraVelocidad(), c.extra, 1e-5f);
        EXPECT_EQ(juego.textCajas->text, "0 / " + std::to_string(c.cajas));
        // Single shows one clock only. activeInHierarchy also counts a text hidden through its
        // parent.
        EXPECT_FALSE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
        EXPECT_FALSE(juego.marcadores->gameObject().activeSelf());
        EXPECT_EQ(Figura(0).gameObject().name, "Player0");
        EXPECT_EQ(Figura(3).gameObject().name, "Player3Bot");
    }
    // Level 10 cars and trains run 0.45 faster.
    G013_Paquetes& juego = Single(10);
    // Lane -2, far below the field, so the car meets no figure during the frame it needs.
    engine::GameObject& coche = Coche({-2, -30});
    engine::GameObject* tren = engine::Instantiate(*juego.vehiculo, &juego.vehiculosGO->transform());
    // Trains come from the same prefab as cars, and index -1 marks them. It has to be set before
    // the frame below, after which the speed reads 6 + 0.45 for a train and 2 + 0.45 for a car.
    tren->GetComponent<Vehiculo>()->indiceCoche = -1;
    StepFrames(1);
    EXPECT_NEAR(coche.GetComponent<Vehiculo>()->velocidad, 2.45f, 1e-5f);
    EXPECT_NEAR(tren->GetComponent<Vehiculo>()->velocidad, 6.45f, 1e-5f);
}

TEST_F(G013_PaquetesTest, DeviceSeatsSixAtMostRunsTheOptionTimeAndShowsTheBoards) {
    VariablesGlobales& globales = ArrancarDevice(4);
    // Four people and four bots would make eight. The total stops at six, so only seats 4 and 5 go
    // to bots.
    globales.numeroBots = 4;
    globales.G013_TiempoJuego = 120;
    G013_Paquetes& juego = Abrir();
    EXPECT_EQ(juego.Total(), 6);
    EXPECT_TRUE(juego.EsBot(4));
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 120);
    EXPECT_FALSE(juego.panelCajas->activeSelf());
    EXPECT_TRUE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
    EXPECT_EQ(Figura(5).gameObject().name, "Player5Bot");
}

TEST_F(G013_PaquetesTest, EachPlayerAndHisZoneShareARowAndTheParcelsFillTheFirstSlots) {
    G013_Paquetes& juego = Single(1);
    std::set<float> filas;
    for (int n = 0; n < 6; ++n) {
        const float y = Figura(n).transform().position().y;
        EXPECT_NEAR(ZonaDe(n).transform().position().y, y, 0.01f) << n;
        // ZonaDe picks a zone by child order, so this ties that order to the number the zone
        // itself holds. The other tests rely on the two agreeing.
        EXPECT_NEAR(ZonaDe(n).GetComponent<Recogida>()->numRecogida, n, 0);
        // Rounded to the nearest half, so a small offset does not add a row: 0.49 gives
        // round(0.98) / 2 = 0.5. Two figures sharing a row would leave the set with fewer than six
        // entries.
        filas.insert(std::round(y * 2) / 2);
        // Zones left of the start points, parcels across the road.
        EXPECT_LT(ZonaDe(n).transform().position().x, Figura(n).transform().position().x);
        EXPECT_GT(PaqueteDe(n).transform().position().x, 2.5f);
        EXPECT_GE(HuecoDe(n), 0);
    }
    // Six rows a unit apart, centred on the middle.
    EXPECT_EQ(filas, (std::set<float>{-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}));
    // The children counted here are the slots. Parcels hang one level deeper, which is how HuecoDe
    // recognises them.
    EXPECT_EQ(juego.paquetesGO->transform().childCount(), 6);
}

TEST_F(G013_PaquetesTest, OnlyHisOwnParcelIsPickedUpAndCarryingSlowsAPerson) {
    Single(1);
    SinTrafico();
    JugadorPaquetes& f = Figura(0);
    // Read before the pick-up, which overwrites these same fields with the reduced values.
    const float acel = f.aceleracion, max = f.maxVelocidad, giro = f.velRotacion;
    // Another player's parcel: nothing.
    Llevar(0, PaqueteDe(1).transform().position2D());
    EXPECT_FALSE(f.Cargando());
    EXPECT_GE(HuecoDe(1), 0);
    Llevar(0, PaqueteDe(0).transform().position2D());
    ASSERT_TRUE(f.Cargando());
    // The carried parcel becomes a child of the figure and so moves with it, held 0.4 along the
    // figure's own x axis.
    EXPECT_EQ(PaqueteDe(0).transform().parent(), &f.transform());
    EXPECT_NEAR(PaqueteDe(0).transform().localPosition().x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(f.aceleracion, acel * 0.8f);
    EXPECT_FLOAT_EQ(f.maxVelocidad, max * 0.8f);
    EXPECT_FLOAT_EQ(f.velRotacion, giro * 0.8f);
}

TEST_F(G013_PaquetesTest, AVehicleKnocksTheParcelIntoTheFirstFreeSlotAndGivesTheSpeedBack) {
    ArrancarDevice(2).numeroBots = 0;
    Abrir();
    SinTrafico();
    // Player `segundo`'s parcel sits in slot 1, `primero`'s in slot 0.
    const int segundo = HuecoDe(0) == 1 ? 0 : 1;
    // Which parcel lands in which slot is looked up, not assumed. With parcel 0 in slot 0, segundo
    // is 1 and primero is 0.
    const int primero = 1 - segundo;
    JugadorPaquetes& f = Figura(segundo);
    const float max = f.maxVelocidad;
    Llevar(segundo, PaqueteDe(segundo).transform().position2D());
    // Slot 0 must be emptied too. With primero's parcel still in it, the first free slot would be
    // slot 1, where the dropped parcel came from, and the check could not tell the two rules
    // apart.
    Llevar(primero, PaqueteDe(primero).transform().position2D());
    ASSERT_TRUE(f.Cargando());
    ASSERT_TRUE(Figura(primero).Cargando());
    // Poner does not step, so the figure and the car are both in place before the first of the
    // three frames.
    Poner(segundo, {0.4f, 0});
    Coche({0, 0});
    StepFrames(3);
    // Dropped into slot 0, the first free one, not the slot it came from.
    EXPECT_FALSE(f.Cargando());
    EXPECT_EQ(HuecoDe(segundo), 0);
    EXPECT_FLOAT_EQ(f.maxVelocidad, max);
    // Empty-handed, another hit only bounces.
    Coche({0.4f, 0.3f});
    StepFrames(3);
    EXPECT_FALSE(f.Cargando());
}

TEST_F(G013_PaquetesTest, ADeliveryAtHisOwnZoneCountsAndOtherZonesDoNothing) {
    ArrancarDevice(2).numeroBots = 0;
    G013_Paquetes& juego = Abrir();
    SinTrafico();
    JugadorPaquetes& f = Figura(1);
    Llevar(1, PaqueteDe(1).transform().position2D());
    ASSERT_TRUE(f.Cargando());
    // The other player's zone: a bump and nothing more.
    Llevar(1, ZonaDe(0).transform().position2D() + engine::Vector2(0.45f, 0));
    EXPECT_TRUE(f.Cargando());
    // The point is 0.45 to the right of the zone's centre, on the side the road lies. The attempt
    // at the other zone used the same offset, so only the owner of the zone differs.
    Llevar(1, ZonaDe(1).transform().position2D() + engine::Vector2(0.45f, 0));
    EXPECT_FALSE(f.Cargando());
    EXPECT_EQ(juego.Entregas(1), 1);
    // A parcel with his number is back in a slot after the delivery, so he has another one to
    // fetch.
    EXPECT_GE(HuecoDe(1), 0);
    // Boards are addressed by seat, not by player number: with two people, player 1's count is on
    // seat 3.
    EXPECT_EQ(juego.marcadores->TextoDeAsiento(3), "1");
}

TEST_F(G013_PaquetesTest, ABotsLimitsRunFromSixToFourPointEightWhileCarryingAndSevenAndAHalfAfterADelivery) {
    ArrancarDevice(1).numeroBots = 1;
    Abrir();
    SinTrafico();
    JugadorPaquetes& bot = Figura(1);
    ASSERT_TRUE(bot.bot);
    ASSERT_TRUE(bot.IA_steering);
    // A bot's speed is governed by the limits of its steering object, so those are checked here
    // instead of the fields used for a person.
    Comun::SteeringBehaviour2D& s = *bot.IA_steering;
    EXPECT_FLOAT_EQ(s.maxVelocity, 6);
    EXPECT_FLOAT_EQ(s.maxForce, 4);
    EXPECT_EQ(s.listaCombined.size(), 2u);
    Llevar(1, PaqueteDe(1).transform().position2D());
    ASSERT_TRUE(bot.Cargando());
    // The same 0.8 as for a person: 6 * 0.8 = 4.8 and 4 * 0.8 = 3.2.
    EXPECT_FLOAT_EQ(s.maxVelocity, 4.8f);
    EXPECT_FLOAT_EQ(s.maxForce, 3.2f);
    // It now heads for its zone, and every new target adds a seek entry.
    EXPECT_NEAR(s.seek_PosicionObjetivo.x, bot.IA_recogidaObjetivo.x, 1e-5f);
    EXPECT_EQ(s.listaCombined.size(), 3u);
    Llevar(1, ZonaDe(1).transform().position2D() + engine::Vector2(0.45f, 0));
    ASSERT_FALSE(bot.Cargando());
    // Faster than at the start of the match, since 7.5 is 6 / 0.8 and 5 is 4 / 0.8. A delivery
    // does not bring the first limits back.
    EXPECT_FLOAT_EQ(s.maxVelocity, 7.5f);
    EXPECT_FLOAT_EQ(s.maxForce, 5);
    EXPECT_NEAR(s.seek_PosicionObjetivo.x, PaqueteDe(1).transform().position().x, 1e-5f);
    // A drop after the next pick-up: back to 4.8.
    Llevar(1, PaqueteDe(1).transform().position2D());
    ASSERT_TRUE(bot.Cargando());
    Poner(1, {0.4f, 0});
    Coche({0, 0});
    StepFrames(3);
    EXPECT_FALSE(bot.Cargando());
    // Here a bot differs from a person, who regains full speed on a drop: its limit reads 4.8 with
    // empty hands, neither 6 nor 7.5.
    EXPECT_FLOAT_EQ(s.maxVelocity, 4.8f);
}

TEST_F(G013_PaquetesTest, AFigurePushedOffTheFieldIsSetBackOnItsEdgeAtRest) {
    G013_Paquetes& juego = Single(1);
    SinTrafico();
    struct Caso {
        engine::Vector2 fuera, dentro;
    };
    // Top and bottom edges are fixed at 4 and -4, while the side edges are read from the running
    // game. Each case leaves by one edge, and the other coordinate must come back unchanged.
    for (const Caso c : {Caso{{-3, 4.5f}, {-3, 4}}, Caso{{-3, -6}, {-3, -4}},
                         Caso{{juego.bordeIzquierdo - 1, 0}, {juego.bordeIzquierdo, 0}},
                         Caso{{juego.bordeDerecho + 1, 1}, {juego.bordeDerecho, 1}}}) {
        Figura(0).rb->SetPosition(c.fuera);
        // An upward speed that has to be gone afterwards. If it survived, the 0.02 s tick would
        // carry the figure 0.1 further, a hundred times the tolerance below.
        Figura(0).rb->SetVelocity({0, 5});
        engine::Engine::Tick(0.02f);
        EXPECT_NEAR(Figura(0).rb->position().x, c.dentro.x, 1e-3f);
        EXPECT_NEAR(Figura(0).rb->position().y, c.dentro.y, 1e-3f);
        EXPECT_NEAR(engine::Vec2::Magnitude(Figura(0).rb->velocity()), 0, 1e-3f);
    }
}

TEST_F(G013_PaquetesTest, EveryLaneSendsItsFirstVehicleWithinThreeSecondsAtItsOwnMoment) {
    G013_Paquetes& juego = Single(1);
    std::set<float> momentos;
    // The map holds a moment on the game clock for each lane, not a delay, so the current time is
    // added to the limit.
    for (const auto& [carril, cuando] : juego.proximoVehiculo) {
        EXPECT_LE(cuando, 3.f + engine::Time::time());
        momentos.insert(cuando);
    }
    // Equal moments would merge in the set, so five entries mean that no two of the five lanes
    // start together.
    EXPECT_EQ(momentos.size(), 5u);
    // Just past the three-second limit, so the first vehicle of each lane has been due.
    StepSeconds(3.1f);
    // Cars drive up on lanes -2 and 1, down on -1 and 2; the train either way on 0.
    for (engine::Transform* t : juego.vehiculosGO->transform().children()) {
        const Vehiculo& v = *t->gameObject().GetComponent<Vehiculo>();
        // Vehicles travel along y, so the rounded x gives the lane.
        const int carril = int(std::lround(t->position().x));
        if (carril == -2 || carril == 1) {
            // A sentido of -1 is up the screen and 1 is down.
            EXPECT_EQ(v.sentido, -1);
        } else if (carril == -1 || carril == 2) {
            EXPECT_EQ(v.sentido, 1);
        } else {
            // Lane 0 is left, where only the train mark is checked because its direction may be
            // either.
            EXPECT_EQ(v.indiceCoche, -1);
        }
    }
    // The bound leaves room for one of the five lanes to have no vehicle on the road at this
    // instant.
    EXPECT_GE(juego.vehiculosGO->transform().childCount(), 4);
}

TEST_F(G013_PaquetesTest, DeviceRanksTheHumansByDeliveriesWithTiesToTheLowerNumber) {
    VariablesGlobales& globales = ArrancarDevice(3);
    globales.numeroBots = 0;
    // Two seconds of play let the clock end the match well inside the four allowed below.
    globales.G013_TiempoJuego = 2;
    G013_Paquetes& juego = Abrir();
    juego.FijarPuntos(0, 1);
    juego.FijarPuntos(1, 3);
    juego.FijarPuntos(2, 1);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    // Player 1 leads with 3. Players 0 and 2 tie on 1, and the lower number goes first.
    EXPECT_EQ(Orden(), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
}

TEST_F(G013_PaquetesTest, SingleIsWonOnceAtTheLastParcelEvenWhenTwoDeliveriesLandInOneStep) {
    G013_Paquetes& juego = Single(1);
    // Bots' deliveries count for nothing in Single.
    juego.PaqueteEntregado(3);
    EXPECT_EQ(juego.single_cajasRecogidas, 0);
    for (int k = 0; k < 5; ++k) juego.PaqueteEntregado(0);
    EXPECT_EQ(juego.textCajas->text, "5 / 6");
    EXPECT_TRUE(juego.jugando);
    juego.PaqueteEntregado(0);
    // One delivery more than the level asks for. It must neither raise the count to 7 nor open the
    // end menu again.
    juego.PaqueteEntregado(0);
    EXPECT_EQ(juego.single_cajasRecogidas, 6);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    // Compared with false instead of negated: the field can be empty, and an empty value must not
    // pass as a win.
    EXPECT_EQ(menu.ultimoMuerto, false);
    // The clock running out afterwards changes nothing.
    StepSeconds(1);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);
}

TEST_F(G013_PaquetesTest, TimeUpInSingleOffersOneContinueOfFortyFiveSecondsThenLoses) {
    G013_Paquetes& juego = Single(1);
    SinTrafico();
    // Leaves 0.05 s on the clock, which five frames at 60 a second (about 0.083 s) use up.
    juego.tiempoTranscurrido = juego.tiempoLimite - 0.05f;
    StepFrames(5);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    EXPECT_EQ(juego.numRewarded, 1);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "45");
    // The two waits bracket the 45 s: at 44.5 the match still runs, at 45.5 it is over.
    StepSeconds(44.5f);
    EXPECT_TRUE(juego.jugando);
    StepSeconds(1);
    // Still one, so the second time-out goes straight to the end menu, as a loss.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

}  // namespace
}  // namespace N013_Paquetes
