// The runner engine's track pieces: gunner and bullet, cloud, cactus (and its name), spinning
// obstacle and the turned copy of a section's layout.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/Bala.h"
#include "games/common/Cactus.h"
#include "games/common/Nube.h"
#include "games/common/Obstaculo.h"
#include "games/common/Pistolero.h"
#include "games/common/PoolDinamico.h"
#include "platform/core/Time.h"
#include "tests/games/common/MotorRunnerFixture.h"

namespace Comun {
namespace {

using engine::GameObject;

// Places single track pieces by hand in a running one-player game and checks when they wake, how
// they move and when they return to their pool. SetUp puts the player at x 0 and runs a frame, so
// the leader's place and the view's edges, from which the pieces measure, are settled before a
// test begins. Positions are then chosen just on either side of a limit. Pools built with PoolDe
// have no copies until a frame has run, so a test steps before it takes an element.
class PiezasRunnerTest : public MotorRunnerFixture {
protected:
    void SetUp() override {
        MotorRunnerFixture::SetUp();
        juego = &Single(1);
        Poner(0, 0);
        StepFrames(1);
    }
    PoolDinamico& PoolDe(const std::string& nombre, std::function<void(GameObject&)> construir) {
        GameObject* go = Make(nombre);
        auto* pool = go->AddComponent<PoolDinamico>();
        // The template and the size are set after the component is added but before the next
        // frame, which is when the pool fills itself from them.
        pool->prefabElementoPool = engine::MakeTemplate(nombre, std::move(construir));
        pool->sizePool = 2;
        return *pool;
    }
    // Idle copies stay children of the pool, so only the active ones count as in flight.
    int Activos(const PoolDinamico& pool) {
        int n = 0;
        for (const engine::Transform* hijo : pool.transform().children()) n += hijo->gameObject().activeSelf();
        return n;
    }
    MotorRunner* juego = nullptr;
};

TEST_F(PiezasRunnerTest, AGunnerWakesWithinSeventyUnitsAndShootsEveryOneAndAHalfSeconds) {
    PoolDinamico& balas = PoolDe("Bala", [](GameObject& raiz) { raiz.AddComponent<Bala>(); });
    juego->PoolBalas = &balas;
    GameObject* go = Make("Pistolero");
    // With the leader at 0 this is 80 away, beyond the 70 at which a gunner wakes, so thirty
    // frames pass without a shot.
    go->transform().SetPosition({80, -3, 0});
    auto* pistolero = go->AddComponent<Pistolero>();
    StepFrames(30);
    EXPECT_FALSE(pistolero->disparando);
    EXPECT_EQ(Activos(balas), 0);

    go->transform().SetPosition({juego->posXMaxJugador + 69.9f, -3, 0});
    StepFrames(1);
    EXPECT_TRUE(pistolero->disparando);
    EXPECT_EQ(Activos(balas), 0);  // the first shot comes in the next frame
    StepFrames(1);
    ASSERT_EQ(Activos(balas), 1);
    const float primero = engine::Time::time();
    // The timer holds the moment of the next shot as an absolute time, not a countdown: 1.5
    // seconds after the first one.
    EXPECT_FLOAT_EQ(pistolero->temporizadorDisparo, primero + 1.5f);
    // The two steps straddle the interval: nothing new at 1.45 seconds, a second bullet by 1.55.
    StepSeconds(1.45f);
    EXPECT_EQ(Activos(balas), 1);
    StepSeconds(0.1f);
    EXPECT_EQ(Activos(balas), 2);
}

TEST_F(PiezasRunnerTest, BulletsAndCloudsGoBackToTheirPoolsPastTheLeftEdge) {
    PoolDinamico& balas = PoolDe("Bala", [](GameObject& raiz) { raiz.AddComponent<Bala>(); });
    StepFrames(1);
    GameObject* bala = balas.ObtenerElemento();
    const float izquierda = juego->Bordes().izquierdo;
    bala->transform().SetPosition({izquierda - 1.95f, 0, 0});
    bala->SetActive(true);
    StepFrames(1);  // 2 units a second: still short of 2 past the edge
    EXPECT_TRUE(bala->activeSelf());
    // A further 0.1 seconds carry it another 0.2 to the left, to at least 2.15 past the edge and
    // so over the limit of 2.
    StepSeconds(0.1f);
    EXPECT_FALSE(bala->activeSelf());

    juego->spriteNubes = {engine::Sprite::Emoji("☁️", 2), engine::Sprite::Emoji("⛅", 2)};
    PoolDinamico& nubes = PoolDe("Nube", [](GameObject& raiz) {
        raiz.AddComponent<engine::SpriteRenderer>();
        raiz.AddComponent<Nube>();
    });
    StepFrames(1);
    GameObject* go = nubes.ObtenerElemento();
    auto* nube = go->GetComponent<Nube>();
    // Unlike the bullet above, which the test had to activate, the cloud activates itself here.
    // Its height and speed vary, so only their ranges are checked.
    nube->ActivarNube();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(go->transform().position().x, juego->Bordes().derecho + 10);
    EXPECT_LE(std::fabs(go->transform().position().y), 4);
    EXPECT_GE(nube->velocidad, 0.5f);
    EXPECT_LE(nube->velocidad, 2.5f);
    go->transform().SetPosition({izquierda - 9.99f, 0, 0});
    // With no speed of its own the cloud stays where it is put, and only its place decides: 9.99
    // past the edge keeps it, 10.01 sends it back.
    nube->velocidad = 0;
    StepFrames(1);
    EXPECT_TRUE(go->activeSelf());
    go->transform().SetPosition({izquierda - 10.01f, 0, 0});
    StepFrames(1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(PiezasRunnerTest, ACactusReadsItsNameAlikeEverywhereAndWarnsOfWhatIsMissing) {
    struct Caso {
        const char* nombre;
        float reaccion, distancia, velocidad;
        int sentido;  // "u" up, anything else down
        bool aviso;
    };
    // After the underscore come reaction distance, travel, speed and direction, split by hyphens.
    // A travel of 0 becomes 1 and a speed of 0 becomes 0.5, while the reaction distance has no
    // default and stays 0. A written 0 is valid and gives no warning; an unreadable or absent
    // field does.
    const Caso casos[] = {
        {"Cactus_4-1.5-2-u", 4, 1.5f, 2, 1, false},
        {"Cactus_3-0-0-d", 3, 1, 0.5f, -1, false},       // 0 speed and travel take the defaults
        {"Cactus_1,000.5-2e0-+0.25-x", 1000.5f, 2, 0.25f, -1, false},  // group marks, exponent, sign
        {"Cactus_4-abc-2-u", 4, 1, 2, 1, true},          // a field that does not read: 0, then the default
        {"Cactus_4-2", 4, 2, 0.5f, -1, true},            // fields missing
        {"Cactus", 0, 1, 0.5f, -1, true},                // no settings at all
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Warnings from earlier rows would otherwise count for this one.
        log.Clear();
        GameObject* go = Make(caso.nombre);
        auto* cactus = go->AddComponent<Cactus>();
        StepFrames(1);
        EXPECT_FLOAT_EQ(cactus->distanciaReaccion, caso.reaccion);
        EXPECT_FLOAT_EQ(cactus->distancia, caso.distancia);
        EXPECT_FLOAT_EQ(cactus->velocidad, caso.velocidad);
        EXPECT_EQ(cactus->sentido, caso.sentido);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, caso.aviso);
        go->SetActive(false);
    }
}

TEST_F(PiezasRunnerTest, ATurnedCactusMovesAlongItsOwnDownOnceAndStopsExactlyItsDistanceAway) {
    // The name gives a reaction distance of 3, the default travel of 1, the default speed of 0.5,
    // and down.
    GameObject* go = Make("Cactus_3-0-0-d");
    go->transform().SetPosition({juego->posXMaxJugador + 3.5f, 2, 0});
    go->transform().SetEulerAngles({0, 0, 180});
    auto* cactus = go->AddComponent<Cactus>();
    StepFrames(30);
    EXPECT_TRUE(cactus->girada);
    EXPECT_FLOAT_EQ(go->transform().position().y, 2);  // the leader is 3.5 behind: waiting

    go->transform().SetPosition({juego->posXMaxJugador + 2.9f, 2, 0});
    // The object was moved by hand, so its recorded origin is moved along with it and the travel
    // starts from the new place.
    cactus->posOriginal = go->transform().position();
    StepSeconds(1);
    const float y = go->transform().position().y;
    EXPECT_GT(y, 2.4f);  // its own down is the world's up, at half a unit a second
    EXPECT_LT(y, 2.6f);
    // One unit at 0.5 a second takes 2 seconds. After 3 seconds it must rest at y 3 and not at
    // 3.5, and the extra second below shows that it does not set off again.
    StepSeconds(2);
    EXPECT_FALSE(cactus->moviendo);
    EXPECT_NEAR(go->transform().position().y, 3, 1e-5f);
    StepSeconds(1);
    EXPECT_NEAR(go->transform().position().y, 3, 1e-5f);
}

TEST_F(PiezasRunnerTest, PiecesStandStillWhilePlayIsStopped) {
    GameObject* go = Make("Aspa");
    auto* aspa = go->AddComponent<Obstaculo>();
    StepSeconds(1);
    // The rotation is 30 degrees a second, and the tolerance of 0.6 allows for 0.02 seconds of
    // turning more or less.
    EXPECT_NEAR(go->transform().eulerAngles().z, 30, 0.6f);
    juego->jugando = false;
    StepSeconds(1);
    EXPECT_NEAR(go->transform().eulerAngles().z, 30, 0.6f);
    EXPECT_FLOAT_EQ(aspa->velocidadRotacion, 30);
}

TEST_F(PiezasRunnerTest, ASectionWithALayoutTemplateAlsoShowsItUpsideDown) {
    GameObject* tramo = Make("Tramo");
    auto* generico = tramo->AddComponent<TramoGenerico>();
    generico->espejoGO = engine::MakeTemplate("Pinchos", [](GameObject& raiz) {
        raiz.transform().SetLocalPosition({2, -3, 0});
    });
    StepFrames(1);
    // One child means that only the turned copy is created here. It keeps the template's y of -3
    // and differs in its rotation, which makes its up point down.
    ASSERT_EQ(tramo->transform().childCount(), 1);
    const engine::Transform& copia = *tramo->transform().GetChild(0);
    EXPECT_FLOAT_EQ(copia.localPosition().y, -3);
    EXPECT_NEAR(copia.up().y, -1, 1e-5f);
}

}  // namespace
}  // namespace Comun
