// Lanes: speeds and vehicle intervals by level, where vehicles enter and how they are turned.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/games/course_races/011_Autopista/AutopistaFixture.h"

namespace N011_Autopista {
namespace {

// Puts each test lane at an x of its own, so that the vehicles of one lane can be told from the
// rest by x alone.
class BandaTest : public AutopistaFixture {
protected:
    // A lane of its own far ahead of the start, started.
    Banda& Nueva(int tipo) {
        // The counter drops before use, so the first lane is at -21, the next at -22. Whole
        // numbers are exact as floats, which lets VehiculosEn compare x with ==.
        engine::GameObject* go = Juego().CrearBanda(tipo, float(--siguienteX));
        StepFrames(1);
        return *go->GetComponent<Banda>();
    }
    int siguienteX = -20;
    std::vector<Transporte*> VehiculosEn(float x) {
        std::vector<Transporte*> en;
        // A destroyed vehicle can still be listed as a child until its destruction is carried out,
        // so pending ones are left out.
        for (engine::Transform* t : Juego().transportesGO->transform().children())
            if (t->position().x == x && !t->gameObject().isPendingDestroy()) en.push_back(t->gameObject().GetComponent<Transporte>());
        return en;
    }
};

TEST_F(BandaTest, SpeedsAndIntervalsGrowWithTheLevelAndDevicePlaysAsLevelThree) {
    struct Caso {
        TipoJugar modo;
        int nivel;
        float viaVel, viaIntervalo, carreteraVel, carreteraIntervalo;  // lower ends; each range is 5, 5, 3, 1.5 wide
    };
    // Each level adds 0.3 to the rail speed and 0.4 to the road speed, and takes 0.3 and 0.11 off
    // the intervals. Level 10 is nine steps from level 1: 9 + 2.7 = 11.7, 9 - 2.7 = 6.3, 4 + 3.6 =
    // 7.6 and 1.5 - 0.99 = 0.51.
    const Caso casos[] = {
        {TipoJugar::single, 1, 9.f, 9.f, 4.f, 1.5f},
        {TipoJugar::single, 2, 9.3f, 8.7f, 4.4f, 1.39f},
        {TipoJugar::device, 1, 9.6f, 8.4f, 4.8f, 1.28f},
        {TipoJugar::single, 10, 11.7f, 6.3f, 7.6f, 0.51f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(int(c.modo)) + " level " + std::to_string(c.nivel));
        Abrir(c.modo, 1, 0, c.nivel);
        // Speeds and intervals vary within a range, so many lanes are tried against its two ends.
        for (int i = 0; i < 40; ++i) {
            Banda& via = Nueva(kVia);
            Banda& carretera = Nueva(kCarretera);
            EXPECT_EQ(via.nivel, c.modo == TipoJugar::single ? c.nivel : 3);
            EXPECT_GE(via.velocidad, c.viaVel - 1e-4f);
            EXPECT_LE(via.velocidad, c.viaVel + 5.f + 1e-4f);
            EXPECT_GE(carretera.velocidad, c.carreteraVel - 1e-4f);
            EXPECT_LE(carretera.velocidad, c.carreteraVel + 3.f + 1e-4f);
            for (Banda* b : {&via, &carretera}) {
                // A time of 0 makes the lane due now; SpawnCoche then sets the next time, and its
                // distance from the present is the interval under test.
                b->nextVehiculo = 0;
                b->SpawnCoche();
                const float espera = b->nextVehiculo - engine::Time::time();
                const float desde = b == &via ? c.viaIntervalo : c.carreteraIntervalo;
                EXPECT_GE(espera, desde - 1e-3f);
                EXPECT_LE(espera, desde + (b == &via ? 5.f : 1.5f) + 1e-3f);
            }
            engine::Destroy(&via.gameObject());
            engine::Destroy(&carretera.gameObject());
        }
    }
}

TEST_F(BandaTest, ANewRoadSendsItsFirstCarAtOnceAndANewRailWaitsForItsFirstTrain) {
    Single(0);
    Banda& carretera = Nueva(kCarretera);
    StepFrames(1);
    EXPECT_EQ(VehiculosEn(carretera.posX).size(), 1u);
    engine::Destroy(&carretera.gameObject());
    for (int i = 0; i < 20; ++i) {
        Banda& via = Nueva(kVia);
        const float espera = via.nextVehiculo - engine::Time::time();
        // Nueva has already run a frame, so up to about 1/60 s of the shortest wait may be gone;
        // the slack of 0.02 covers it. The upper end needs none, as the wait only shrinks.
        EXPECT_GE(espera, 0.5f - 0.02f);
        EXPECT_LE(espera, 5.5f);
        EXPECT_TRUE(VehiculosEn(via.posX).empty());
        engine::Destroy(&via.gameObject());
        StepFrames(1);
    }
    Banda& cesped = Nueva(kCesped);
    StepFrames(120);
    EXPECT_TRUE(VehiculosEn(cesped.posX).empty());
}

TEST_F(BandaTest, VehiclesEnterAtTheNearEndTurnedTheirWayAndLeavePastTheFarEnd) {
    struct Caso {
        int tipo, sentido;
        float entrada, salida, giro;
    };
    // Direction 1 enters at positive y and drives down, -1 the reverse. Roads run from 8 to 10 on
    // the other side, rails from 15 to 15.
    for (const Caso& c : {Caso{kCarretera, 1, 8, -10, 180}, Caso{kCarretera, -1, -8, 10, 0},
                          Caso{kVia, -1, -15, 15, 0}, Caso{kVia, 1, 15, -15, 180}}) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.sentido));
        Single(0);
        SinTrafico();
        // SinTrafico has moved the template into the fixture and cleared the game's own; the lane
        // needs it back to make a vehicle.
        Juego().plantillaTransporte = plantillaVehiculo;
        Banda& banda = Nueva(c.tipo);
        banda.sentido = c.sentido;
        banda.velocidad = 30;
        // Keeps the lane from sending more by itself. A new road may already have sent a car at
        // its old speed, so the vehicles are cleared and a frame is run before the one under test
        // is made.
        banda.nextVehiculo = 1e9f;
        for (engine::Transform* v : Juego().transportesGO->transform().children()) engine::Destroy(&v->gameObject());
        StepFrames(1);
        banda.nextVehiculo = 0;
        banda.SpawnCoche();
        banda.nextVehiculo = 1e9f;
        std::vector<Transporte*> vehiculos = VehiculosEn(banda.posX);
        ASSERT_EQ(vehiculos.size(), 1u);
        Transporte& v = *vehiculos[0];
        EXPECT_FLOAT_EQ(v.transform().position().y, c.entrada);
        EXPECT_EQ(v.indiceCoche < 0, c.tipo == kVia);
        EXPECT_FLOAT_EQ(v.velocidad, 30);
        StepFrames(1);
        // The absolute value lets -180 pass as the same heading as 180.
        EXPECT_NEAR(std::fabs(v.transform().eulerAngles().z), c.giro, 1e-3);
        EXPECT_NE(v.GetComponent<engine::BoxCollider2D>(), nullptr);
        // The reference turns null once the vehicle is destroyed, which ends the loop below. At
        // speed 30 the longest way, 30 units, takes about 60 frames, so 120 are ample.
        engine::Ref<engine::GameObject> go = &v.gameObject();
        float ultimaY = v.transform().position().y;
        for (int i = 0; i < 120 && go; ++i) {
            ultimaY = go->transform().position().y;
            StepFrames(1);
        }
        ASSERT_FALSE(go);
        // Gone in the frame it passed the far end.
        EXPECT_GT(ultimaY * float(-c.sentido), std::fabs(c.salida) - 30.f / 60.f - 1e-3f);
        // Multiplying by -sentido makes the exit side positive. A car going down that was last
        // seen at -9.7 counts as 9.7, between 10 - 0.5 (one frame's travel) and 10.
        EXPECT_LE(ultimaY * float(-c.sentido), std::fabs(c.salida));
    }
}

TEST_F(BandaTest, AVehicleKillsAPlayerItTouchesAndIgnoresAnythingElse) {
    G011_Autopista& juego = Device(2, 0);
    SinTrafico();
    engine::GameObject* piedra = engine::GameObject::Create("Piedra");
    piedra->transform().SetPosition({-5, 0, 0});
    piedra->AddComponent<engine::BoxCollider2D>();
    // Overlaps the stone, away from the players, so contact with a collider that is no player must
    // leave both humans alive.
    Vehiculo({-5, 0.2f}, -1);
    // The other player out of the way.
    Jugador(0)->transform().SetPosition({0, 4, 0});
    JugadorAutopista& jugador = *Jugador(1);
    // Copied while the player lives. After the hit the jugador reference must not be used, so the
    // player is looked up again by number.
    const engine::Vector3 p = jugador.transform().position();
    StepFrames(3);
    EXPECT_EQ(juego.HumanosVivos(), 2);
    Vehiculo({p.x, p.y}, -1);
    StepFrames(3);
    EXPECT_EQ(Jugador(1), nullptr);
    EXPECT_EQ(juego.HumanosVivos(), 1);
}

}  // namespace
}  // namespace N011_Autopista
