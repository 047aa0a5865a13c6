// The two-tile looping background: a jump each time the view passes the left tile, none otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "games/common/BGScroll.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

class BGScrollTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1600, 900);
        engine::GameObject* camaraGO = Make("Main Camera");
        camaraGO->tag = "MainCamera";
        camara = camaraGO->AddComponent<engine::Camera>();
        camara->orthographicSize = 5;  // 10 high, 17.78 wide
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }
    // A background of a 20-wide picture centred at x, with the origin offset from its centre.
    BGScroll& Fondo(float x, float pivoteX = 0.5f) {
        engine::GameObject* fondo = Make("Fondo");
        engine::GameObject* imagen = Make("Imagen", &fondo->transform());
        imagen->transform().SetPosition({x, 0, 0});
        auto* sprite = imagen->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {20, 10});
        sprite->sprite.pivot = {pivoteX, 0.5f};
        sprite->sortingLayerName = "Fondo-9";
        auto* scroll = fondo->AddComponent<BGScroll>();
        if (configurar) configurar(*scroll);
        StepFrames(1);
        return *scroll;
    }
    // Applied to each background before its first frame.
    std::function<void(BGScroll&)> configurar;
    void MoverCamara(float x) { camara->transform().SetPosition({x, 0, -10}); }
    float Izquierda() const { return camara->ScreenToWorldPoint({0, 0, 0}).x; }

    engine::Camera* camara = nullptr;
    float bordeDado = 100;
};

TEST_F(BGScrollTest, SecondTileStandsOneWidthToTheRightWithTheSameLook) {
    BGScroll& fondo = Fondo(0);
    ASSERT_EQ(fondo.transform().childCount(), 2);
    EXPECT_FLOAT_EQ(fondo.bounds.size().x, 20);
    EXPECT_FLOAT_EQ(fondo.segundo->transform().position().x, 20);
    auto* copia = fondo.segundo->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->sortingLayerName, "Fondo-9");
    EXPECT_EQ(copia->sprite, fondo.primero->GetComponent<engine::SpriteRenderer>()->sprite);
}

TEST_F(BGScrollTest, AStillViewNeverJumps) {
    BGScroll& fondo = Fondo(0);
    StepFrames(120);
    EXPECT_FLOAT_EQ(fondo.primero->transform().position().x, 0);
    EXPECT_FLOAT_EQ(fondo.segundo->transform().position().x, 20);
}

TEST_F(BGScrollTest, AViewMovingLeftNeverJumps) {
    BGScroll& fondo = Fondo(0);
    for (int i = 0; i < 60; ++i) {
        MoverCamara(-float(i));
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(fondo.primero->transform().position().x, 0);
    EXPECT_FLOAT_EQ(fondo.segundo->transform().position().x, 20);
}

TEST_F(BGScrollTest, LeftTileJumpsTwoWidthsOnceTheViewsLeftEdgePassesIt) {
    BGScroll& fondo = Fondo(0);
    engine::GameObject* a = fondo.primero.Get();
    const float mediaVista = -Izquierda();
    MoverCamara(9.95f + mediaVista);  // left edge just short of the tile's right edge (x 10)
    StepFrames(1);
    EXPECT_EQ(fondo.primero.Get(), a);
    EXPECT_FLOAT_EQ(a->transform().position().x, 0);
    MoverCamara(10.05f + mediaVista);
    StepFrames(1);
    EXPECT_FLOAT_EQ(a->transform().position().x, 40);
    EXPECT_EQ(fondo.segundo.Get(), a);
    EXPECT_FLOAT_EQ(fondo.primero->transform().position().x, 20);
}

TEST_F(BGScrollTest, TilesKeepCoveringAViewThatRunsOnAtOneJumpAFrame) {
    BGScroll& fondo = Fondo(0);
    const float sumaInicial = fondo.primero->transform().position().x + fondo.segundo->transform().position().x;
    for (int i = 0; i < 600; ++i) {
        MoverCamara(float(i) * 0.5f);
        StepFrames(1);
        const float izquierda = Izquierda(), derecha = camara->ScreenToWorldPoint({1600, 0, 0}).x;
        ASSERT_LE(fondo.primero->transform().position().x - 10, izquierda + 1e-3f) << "frame " << i;
        ASSERT_GE(fondo.segundo->transform().position().x + 10, derecha - 1e-3f) << "frame " << i;
    }
    // One jump for every tile edge the view's left edge passed: 10, 30, 50, ...
    const int esperados = int(std::floor((Izquierda() - 10) / 20)) + 1;
    const float suma = fondo.primero->transform().position().x + fondo.segundo->transform().position().x;
    EXPECT_FLOAT_EQ(suma - sumaInicial, 40.f * float(esperados));
}

TEST_F(BGScrollTest, JumpIsTestedFromTheOriginSoAnOffCentrePictureJumpsEarly) {
    // Origin at the picture's left edge: it covers 0..20 but is taken to end at 10.
    BGScroll& fondo = Fondo(0, 0.f);
    engine::GameObject* a = fondo.primero.Get();
    MoverCamara(10.5f - Izquierda());
    StepFrames(1);
    EXPECT_FLOAT_EQ(a->transform().position().x, 40);
}

TEST_F(BGScrollTest, TheFormsOfTheGamesAreSettingsOfTheSameLoop) {
    // Each form on a still main camera (left edge -8.89, right edge 8.89), its picture 20 wide at x 0.
    struct Caso {
        const char* nombre;
        std::function<void(BGScroll&)> ajustes;
        float x0, x1;         // where the copies stand after the start
        int frames;           // then this many frames (one has run already)
        float edgeTrasFrames; // the supplied edge, when the form has one
        float primeroX, segundoX;
        bool registro;
    };
    const Caso casos[] = {
        {"leftward with a fixed width, the copy to the left",
         [](BGScroll& b) {
             b.sentido = SentidoCadena::HaciaMenosX;
             b.anchoFijo = 32;
         },
         0, -32, 1, NAN, 0, -32, false},
        {"the edge supplied by the game: the right edge past the tile's left end",
         [this](BGScroll& b) {
             b.sentido = SentidoCadena::HaciaMenosX;
             b.borde = [this]() -> std::optional<float> { return bordeDado; };
         },
         0, -20, 1, -10.5f, -20, -40, false},
        {"no edge yet: nothing moves",
         [](BGScroll& b) { b.borde = []() -> std::optional<float> { return std::nullopt; }; }, 0, 20, 30, NAN, 0,
         20, false},
        {"a still view with a drift toward -x and a log line",
         [](BGScroll& b) {
             b.velocidad = -4;
             b.lineaLog = "Desplazar";
         },
         // 60 frames drift 4 units: the left tile's right end (10 - 4 = 6) is still in view.
         0, 20, 59, NAN, -4, 16, false},
        {"the drift carries the left tile out, it jumps ahead once",
         [](BGScroll& b) {
             b.velocidad = -4;
             b.lineaLog = "Desplazar";
         },
         // After 5 s: 20 units drifted; it jumped when its right end passed -8.89.
         0, 20, 299, NAN, 0, 20, true},
        {"a copy must be this far past the edge before it jumps",
         [](BGScroll& b) {
             b.velocidad = -4;
             b.distanciaBorde = 30;
         },
         0, 20, 299, NAN, -20, 0, false},
    };
    for (const Caso& c : casos) {
        log.Clear();
        bordeDado = 100;
        configurar = c.ajustes;
        BGScroll& fondo = Fondo(0);
        // (A drifting form has drifted one frame by now.)
        EXPECT_NEAR(fondo.primero->transform().position().x, c.x0, 0.1) << c.nombre;
        EXPECT_NEAR(fondo.segundo->transform().position().x, c.x1, 0.1) << c.nombre;
        if (!std::isnan(c.edgeTrasFrames)) bordeDado = c.edgeTrasFrames;
        StepFrames(c.frames);
        EXPECT_NEAR(fondo.primero->transform().position().x, c.primeroX, 1e-2) << c.nombre;
        EXPECT_NEAR(fondo.segundo->transform().position().x, c.segundoX, 1e-2) << c.nombre;
        EXPECT_EQ(log.Contains("Desplazar"), c.registro) << c.nombre;
        engine::Destroy(&fondo.gameObject());
        StepFrames(1);
    }
}

// Moves the supplied edge in its own update, as a game controller keeping the view's edge would.
class MueveBorde : public engine::Component {
public:
    float* borde = nullptr;
    float valor = 0;
    void Update() override { *borde = valor; }
};

TEST_F(BGScrollTest, AfterTheUpdatesTheJumpReadsTheEdgeOfThisFrame) {
    for (const bool trasActualizar : {false, true}) {
        bordeDado = 0;  // over the left tile
        configurar = [this, trasActualizar](BGScroll& b) {
            b.borde = [this]() -> std::optional<float> { return bordeDado; };
            b.trasActualizar = trasActualizar;
        };
        BGScroll& fondo = Fondo(0);
        engine::GameObject* a = fondo.primero.Get();
        auto* mueve = Make("Controlador")->AddComponent<MueveBorde>();
        mueve->borde = &bordeDado;
        mueve->valor = 10.5f;  // past the left tile's right end
        StepFrames(1);
        EXPECT_EQ(fondo.segundo.Get() == a, trasActualizar) << trasActualizar;
        StepFrames(1);
        EXPECT_EQ(fondo.segundo.Get(), a) << trasActualizar;
        engine::Destroy(&fondo.gameObject());
        engine::Destroy(&mueve->gameObject());
        StepFrames(1);
    }
}

}  // namespace
}  // namespace Comun
