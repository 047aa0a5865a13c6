// One snake as a player meets it: its start, steering by the stick, the rings following the trail,
// growing and shrinking at the tail, the arena's edge, the keyboard shortcuts, the death fade, and
// the bot's feelers and food search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/arena/034_Serpientes/SerpientesFixture.h"

namespace N034_Serpientes {
namespace {

using engine::Vec2;
using engine::Vector2;

// Lays single snakes in known poses, drives them by stick, keys or direct calls, and compares
// head, rings and trail with positions worked out by hand. The trail, pathCabeza, runs from the
// newest point at index 0 to the tail, and the rings slide along its segments as the head moves
// on. Growing and shrinking must change rings and trail together, which ComprobarCamino checks.
// The bot tests start from BotSolo, add blocks or food, and ask the bot for its direction directly
// instead of letting it steer there.
class PlayerSerpientesTest : public SerpientesFixture {
protected:
    // The trail holds one point more than there are rings, its points s apart (the newest one may be
    // nearer the head).
    void ComprobarCamino(const PlayerSerpientes& s) {
        ASSERT_EQ(s.pathCabeza.size(), size_t(s.Longitud() + 1));
        // The gap between points 0 and 1 is left out. Writing the bound as k + 1 < size also
        // avoids subtracting from an unsigned size.
        for (size_t k = 1; k + 1 < s.pathCabeza.size(); ++k)
            EXPECT_NEAR(Vec2::Distance(s.pathCabeza[k], s.pathCabeza[k + 1]), s.distanciaAnillos, 1e-3f) << k;
    }
    // A solid block on the feelers' layer.
    engine::GameObject& Bloque(Vector2 donde, Vector2 lado) {
        engine::GameObject* go = engine::GameObject::Create("Bloque");
        go->layer = engine::Layers::miLayer0;
        go->transform().SetPosition({donde.x, donde.y, 0});
        auto* caja = go->AddComponent<engine::BoxCollider2D>();
        caja->SetSize(lado);
        caja->SetIsTrigger(true);
        // The bot's direction is asked for without a physics step in between, so the block has to
        // be synced here or the feelers would miss it.
        engine::Physics2D::SyncTransforms();
        return *go;
    }
    // One person and one bot, everything else out of the way: the bot at the origin facing +x.
    PlayerSerpientes& BotSolo() {
        ArrancarDevice(1).numeroBots = 1;
        Abrir();
        ApartarComida();
        Aparcar(0);
        // At the origin and facing +x, world coordinates double as (forward, left), which is how
        // the block positions below can be read.
        Tender(1, {0, 0}, 0);
        return Serpiente(1);
    }
};

TEST_F(PlayerSerpientesTest, ANewSnakeLiesStraightBehindItsHeadFacingAwayFromTheArenasCentre) {
    ArrancarDevice(2).numeroBots = 1;
    G034_Serpientes& juego = Abrir();
    const VariablesGlobales& globales = *VariablesGlobales::instance;
    EXPECT_EQ(Serpiente(2).gameObject().name, "Player2Bot");
    EXPECT_TRUE(Serpiente(2).bot);
    // The people's snakes, one frame in: a sixtieth of a unit on, straight ahead.
    for (int n = 0; n < 2; ++n) {
        PlayerSerpientes& s = Serpiente(n);
        ASSERT_EQ(s.Longitud(), 5);
        EXPECT_FALSE(s.bot);
        EXPECT_EQ(s.gameObject().name, "Player" + std::to_string(n));
        // Round the arena's centre.
        const Vector2 p = s.Cabeza() - Vector2{(juego.bordeIzquierdo + juego.bordeDerecho) / 2, (juego.bordeInferior + juego.bordeSuperior) / 2};
        // The angle runs clockwise from straight up, hence sine for x and cosine for y. Person 0
        // at 240 degrees starts lower left, near (-0.87, -0.5), and person 1 at 120 degrees lower
        // right.
        const float a = (240.f - 120.f * float(n)) * engine::Mathf::Deg2Rad;
        EXPECT_NEAR(Vec2::Distance(p, Vector2{std::sin(a), std::cos(a)} * (1 + 1.f / 60)), 0, 1e-3f);
        // The dot product with a unit vector equals the full length only if both point the same
        // way.
        EXPECT_NEAR(Vec2::Dot(s.Frente(), p), Vec2::Magnitude(p), 1e-4f) << "facing away from the centre";
        for (int k = 0; k < 5; ++k) {
            const engine::GameObject& anillo = *s.anillos[size_t(k)];
            EXPECT_NEAR(Vec2::Distance(anillo.transform().position2D(), s.pathCabeza[size_t(k + 1)] + s.Frente() / 60.f), 0, 1e-3f);
            // The order falls from -1 at the first ring to -5 at the fifth, so rings nearer the
            // head are drawn over those behind.
            EXPECT_EQ(anillo.GetComponent<engine::SpriteRenderer>()->sortingOrder, -1 - k);
            EXPECT_EQ(anillo.GetComponent<engine::SpriteRenderer>()->color, globales.ColorJugador(n));
        }
        ComprobarCamino(s);
        EXPECT_EQ(juego.Puntos(n), 5);
    }
}

TEST_F(PlayerSerpientesTest, TheStickTurnsTheHeadInProportionToItsErrorAndALetGoKeepsTheHeading) {
    ArrancarDevice(1).numeroBots = 0;
    G034_Serpientes& juego = Abrir();
    ApartarComida();
    PlayerSerpientes& s = Serpiente(0);
    Tender(0, {0, -3}, 90);
    StepSeconds(1);
    EXPECT_NEAR(s.Cabeza().x, 0, 1e-4f);
    EXPECT_NEAR(s.Cabeza().y, -2, 0.02f) << "one unit a second straight on";
    // 90 degrees off with a gain of 2: 180 degrees a second at first, less as the error shrinks.
    EntradaAsientos::Empujar(0, {1, 0});
    StepFrames(1);
    // Measured after one frame, when about 180 / 60 = 3 degrees of the 90 are already gone; the
    // 3.5 tolerance further down allows for that.
    const float antes = Vec2::SignedAngle({1, 0}, s.Frente());
    StepFrames(1);
    // The next frame takes off the remaining error times 2 / 60, about 87 * 2 / 60 = 2.9 degrees.
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, s.Frente()) - antes, -antes * 2 / 60, 0.05f);
    EXPECT_NEAR(antes, 90, 3.5f);
    StepSeconds(3);
    // The error shrinks by a thirtieth each frame, so after 180 more frames about 0.2 degrees are
    // left.
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, s.Frente()), 0, 0.5f);
    // A centred stick means no wish, not a direction of its own, so the heading must stay as it
    // is.
    EntradaAsientos::Empujar(0, {0, 0});
    const Vector2 rumbo = s.Frente();
    StepSeconds(0.5f);
    EXPECT_NEAR(Vec2::Distance(rumbo, s.Frente()), 0, 1e-4f);
    EXPECT_FLOAT_EQ(juego.velocidadGiro, 2.f);
}

TEST_F(PlayerSerpientesTest, RingsFollowTheTrailAndGrowingOrShrinkingKeepsItOnePointLonger) {
    ArrancarDevice(1).numeroBots = 0;
    Abrir();
    ApartarComida();
    PlayerSerpientes& s = Serpiente(0);
    Tender(0, {-2, -3}, 90);
    // Steering to the right bends the trail, so that its segments point different ways and a ring
    // on the wrong one would show.
    EntradaAsientos::Empujar(0, {1, 0});
    StepSeconds(1.5f);
    EntradaAsientos::Empujar(0, {0, 0});
    ComprobarCamino(s);
    // Every ring sits on its own segment of the trail, as far along it as the head is past the newest point.
    const float t = Vec2::Distance(s.Cabeza(), s.pathCabeza[0]);
    for (int k = 0; k < s.Longitud(); ++k) {
        // Ring k starts from point k + 1 and moves toward point k. With the head 0.05 past the
        // newest point, each ring is 0.05 along its segment.
        const Vector2 esperado = s.pathCabeza[size_t(k + 1)] + Vec2::Normalized(s.pathCabeza[size_t(k)] - s.pathCabeza[size_t(k + 1)]) * t;
        EXPECT_NEAR(Vec2::Distance(s.anillos[size_t(k)]->transform().position2D(), esperado), 0, 1e-4f) << k;
    }
    // Lengths run from 5 to 6, 8, 7, 8 and 5. The last five removals would reach 0 but stop at 2.
    for (const char* pasos : {"+", "++", "-", "+-+", "---", "-----"}) {
        for (const char* c = pasos; *c; ++c) {
            if (*c == '+') s.NuevoAnillo();
            else s.QuitarAnillo();
        }
        // Twenty frames at speed 1 cover a third of a unit, more than the 0.2 between points, so
        // the trail must also lay a new point after each change.
        StepFrames(20);
        ComprobarCamino(s);
        for (int k = 0; k < s.Longitud(); ++k) EXPECT_EQ(s.anillos[size_t(k)]->GetComponent<engine::SpriteRenderer>()->sortingOrder, -1 - k);
    }
    EXPECT_EQ(s.Longitud(), 2) << "never fewer than two";
}

TEST_F(PlayerSerpientesTest, ANewRingGoesOnAtTheTailAlongItsLastStretch) {
    ArrancarDevice(1).numeroBots = 0;
    G034_Serpientes& juego = Abrir();
    Tender(0, {0, 0}, 0);
    PlayerSerpientes& s = Serpiente(0);
    s.NuevoAnillo();
    ASSERT_EQ(s.Longitud(), 6);
    // The rings lie at x = -0.2 to -1.0, so the sixth belongs one spacing further, at -1.2. The
    // trail's last point is there too, as the head has not moved yet.
    EXPECT_NEAR(Vec2::Distance(s.anillos[5]->transform().position2D(), {-1.2f, 0}), 0, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(s.pathCabeza.back(), {-1.2f, 0}), 0, 1e-4f);
    // The new ring can be hit from the moment it is added.
    EXPECT_TRUE(s.anillos[5]->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(s.anillos[5]->GetComponent<engine::SpriteRenderer>()->color, s.color);
    EXPECT_EQ(juego.Puntos(0), 6);
}

TEST_F(PlayerSerpientesTest, ShrinkingTwoRingsChangesNothingAndWritesNoScore) {
    ArrancarDevice(1).numeroBots = 0;
    G034_Serpientes& juego = Abrir();
    PlayerSerpientes& s = Serpiente(0);
    // Three removals take the starting 5 rings down to 2.
    for (int k = 0; k < 3; ++k) s.QuitarAnillo();
    StepFrames(1);
    ASSERT_EQ(s.Longitud(), 2);
    EXPECT_EQ(juego.Puntos(0), 2);
    // 9 is a marker that no ring count here would give: a needless score write in QuitarAnillo
    // would replace it with 2.
    juego.FijarPuntos(0, 9);
    s.QuitarAnillo();
    StepFrames(1);
    EXPECT_EQ(s.Longitud(), 2);
    EXPECT_EQ(s.pathCabeza.size(), 3u);
    EXPECT_EQ(juego.Puntos(0), 9);
}

TEST_F(PlayerSerpientesTest, AHeadOnTheEdgeLivesAndOneBeyondItDies) {
    struct Caso {
        float dx, dy;
        bool vive;
    };
    // The same offset is used against the right edge and the top one. Only a head strictly beyond
    // the edge dies, so 0 lives and 0.001 does not.
    for (const Caso c : {Caso{0, 0, true}, Caso{0.001f, 0, false}, Caso{-0.001f, 0, true}}) {
        // Three people: one death does not end the game.
        ArrancarDevice(3).numeroBots = 0;
        G034_Serpientes& juego = Abrir();
        juego.velocidad = 0;
        ApartarComida();
        Tender(0, {juego.bordeDerecho + c.dx, c.dy}, 0);
        StepFrames(2);
        EXPECT_EQ(Serpiente(0).muerto, !c.vive) << c.dx;
        Tender(1, {0.5f, juego.bordeSuperior + c.dx}, 90);
        StepFrames(2);
        EXPECT_EQ(Serpiente(1).muerto, !c.vive) << c.dx;
    }
}

TEST_F(PlayerSerpientesTest, TheKeyboardGrowsAndShrinksEveryMovingSnakeButNotADeadOne) {
    ArrancarDevice(1).numeroBots = 2;
    G034_Serpientes& juego = Abrir();
    ApartarComida();
    juego.velocidad = 0;
    // Kills the snake directly: with one person, juego.Morir(2) would end the game and leave
    // nothing to test.
    Serpiente(2).Morir();
    engine::Input::KeyDown(engine::KeyCode::Space);
    // Pressed and released before the frame runs, the key must still count as one press, adding a
    // single ring per snake.
    engine::Input::KeyUp(engine::KeyCode::Space);
    StepFrames(1);
    EXPECT_EQ(Serpiente(0).Longitud(), 6);
    EXPECT_EQ(Serpiente(1).Longitud(), 6);
    EXPECT_EQ(Serpiente(2).Longitud(), 5);
    engine::Input::KeyDown(engine::KeyCode::A);
    engine::Input::KeyUp(engine::KeyCode::A);
    StepFrames(1);
    EXPECT_EQ(Serpiente(0).Longitud(), 5);
    EXPECT_EQ(Serpiente(2).Longitud(), 5);
}

TEST_F(PlayerSerpientesTest, ADeadSnakeStopsAtOnceFadesOutAndIsHidden) {
    ArrancarDevice(3).numeroBots = 0;
    Abrir();
    PlayerSerpientes& s = Serpiente(1);
    Tender(1, {0, 0}, 0);
    s.Morir();
    // Checked before any frame runs: the body must stop being an obstacle at the moment of death,
    // not when the fade ends.
    EXPECT_FALSE(s.cabezaGO->GetComponent<engine::Collider2D>()->enabled());
    for (const auto& anillo : s.anillos) EXPECT_FALSE(anillo->GetComponent<engine::Collider2D>()->enabled());
    // The stick is pushed sideways to show that a dead snake no longer turns.
    EntradaAsientos::Empujar(1, {0, 1});
    StepFrames(20);
    EXPECT_NEAR(Vec2::Distance(s.Cabeza(), {0, 0}), 0, 1e-5f);
    EXPECT_NEAR(Vec2::Distance(s.Frente(), {1, 0}), 0, 1e-5f);
    const float alfa = s.cabezaGO->GetComponent<engine::SpriteRenderer>()->color.a;
    // With 51 steps from 1 to 0 and one step a frame, 20 frames leave about 0.6; the bounds are
    // wide around that.
    EXPECT_LT(alfa, 0.8f);
    EXPECT_GT(alfa, 0.3f);
    EXPECT_NEAR(s.anillos[4]->GetComponent<engine::SpriteRenderer>()->color.a, alfa, 1e-4f);
    // 51 steps of at least 0.01 s.
    ASSERT_TRUE(CorrerHasta([&] { return !s.gameObject().activeSelf(); }, 1.5f));
    EXPECT_NEAR(s.cabezaGO->GetComponent<engine::SpriteRenderer>()->color.a, 0, 0.02f);
}

TEST_F(PlayerSerpientesTest, TheBotsFeelersChooseItsWay) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<Vector2, Vector2>> bloques;
        // The wanted direction in the head's frame: (forward, left); 9 for "left times sentido".
        Vector2 esperado;
    };
    // A block ahead sends the bot toward the side whose obstacle is farther or missing, so with
    // the left one nearer it answers (0, -1), to the right. If the sides are equal or both empty,
    // sentido decides. A block close to a flank pushes it to the other side even with nothing
    // ahead.
    const std::vector<Caso> casos = {
        {"ahead only", {{{1.0f, 0}, {0.2f, 0.2f}}}, {0, 9}},
        {"ahead, left nearer", {{{1.0f, 0}, {0.2f, 0.2f}}, {{0.9f, 1.0f}, {0.2f, 0.2f}}, {{1.4f, -1.5f}, {0.2f, 0.2f}}}, {0, -1}},
        {"ahead, right nearer", {{{1.0f, 0}, {0.2f, 0.2f}}, {{1.4f, 1.5f}, {0.2f, 0.2f}}, {{0.9f, -1.0f}, {0.2f, 0.2f}}}, {0, 1}},
        {"ahead, both at once", {{{1.0f, 0}, {0.2f, 0.2f}}, {{0.9f, 1.0f}, {0.2f, 0.2f}}, {{0.9f, -1.0f}, {0.2f, 0.2f}}}, {0, 9}},
        {"ahead, left only", {{{1.0f, 0}, {0.2f, 0.2f}}, {{0.9f, 1.0f}, {0.2f, 0.2f}}}, {0, -1}},
        {"left flank", {{{0.1f, 0.38f}, {0.1f, 0.1f}}}, {0, -1}},
        {"right flank", {{{0.1f, -0.38f}, {0.1f, 0.1f}}}, {0, 1}},
    };
    for (const Caso& c : casos) {
        // Each case opens a new game, so neither the search timer nor the bot's pose carries over
        // from the one before.
        PlayerSerpientes& bot = BotSolo();
        std::vector<engine::GameObject*> puestos;
        for (const auto& [donde, lado] : c.bloques) puestos.push_back(&Bloque(donde, lado));
        const Vector2 d = bot.IA_Direccion();
        // sentido changes with time, so the expected side is taken from the bot itself and not
        // fixed in the table.
        const Vector2 esperado = c.esperado.y == 9 ? Vector2{0, float(bot.sentido)} : c.esperado;
        EXPECT_NEAR(Vec2::Distance(d, esperado), 0, 1e-4f) << c.nombre;
        // Any hit puts the food search off for 0.2 s, so that the bot does not turn straight back
        // toward the obstacle.
        EXPECT_NEAR(bot.IA_temporizadorBusqueda, engine::Time::time() + 0.2f, 1e-4f) << c.nombre;
        for (engine::GameObject* go : puestos) engine::Destroy(go);
    }
}

TEST_F(PlayerSerpientesTest, TheBotsSideOfEscapeFlipsEverySecondAndItsSearchWaitsAfterAHit) {
    PlayerSerpientes& bot = BotSolo();
    G034_Serpientes& juego = Juego();
    // Without speed the bot stays at the origin through the seconds that follow, which the
    // distances to the food further down rely on.
    juego.velocidad = 0;
    juego.velocidadGiro = 0;
    std::vector<int> vistos;
    for (int k = 0; k < 4; ++k) {
        StepFrames(1);
        // The clock is rounded to the nearest whole second: 1.4 s gives 1, odd, so +1; 2.4 s gives
        // 2, even, so -1.
        const int esperado = int(std::nearbyint(engine::Time::time())) % 2 != 0 ? 1 : -1;
        EXPECT_EQ(bot.sentido, esperado);
        vistos.push_back(bot.sentido);
        StepSeconds(1);
    }
    EXPECT_NE(vistos[0], vistos[1]);
    EXPECT_NE(vistos[1], vistos[2]);
    // Right after a hit: straight on, whatever food lies ahead; 0.2 s later the food search runs.
    bot.IA_temporizadorBusqueda = engine::Time::time() + 0.2f;
    // A known starting target that differs from the food's place, so a search that never ran would
    // show.
    juego.Serpiente(1)->IA_objetivo = {0, 0};
    Comida& comida = *Comidas()[0];
    comida.transform().SetPosition({1.2f, 0.8f, 0});
    engine::Physics2D::SyncTransforms();
    // The answer is the plain heading although the food is already in place, because the wait is
    // still running.
    EXPECT_NEAR(Vec2::Distance(bot.IA_Direccion(), {1, 0}), 0, 1e-4f);
    StepSeconds(0.25f);
    const Vector2 d = bot.IA_Direccion();
    EXPECT_NEAR(Vec2::Distance(bot.IA_objetivo, {1.2f, 0.8f}), 0, 1e-4f);
    // The direction is the raw difference between target and head, not a unit vector.
    EXPECT_NEAR(Vec2::Distance(d, Vector2{1.2f, 0.8f} - bot.Cabeza()), 0, 1e-4f);
    // Nothing within the search box: a point just ahead.
    comida.transform().SetPosition({-2, 0, 0});
    engine::Physics2D::SyncTransforms();
    bot.IA_DefinirObjetivo();
    // The target always lies on the heading then, here at about (0.2, 0), so the bot keeps
    // straight on and ignores food behind it.
    EXPECT_NEAR(Vec2::Distance(bot.IA_objetivo, bot.Cabeza() + bot.Frente() * 0.2f), 0, 1e-4f);
}

}  // namespace
}  // namespace N034_Serpientes
