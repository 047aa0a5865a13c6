// The sprite effects: the exact alphas of the three forms, their pace in game time, their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/common/EfectoSprite.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

// What the sprite showed each time it changed, and when.
struct Paso {
    engine::Color color;
    double tiempo;
    bool activo;
};

class EfectoSpriteTest : public testing_support::EngineFixture {
protected:
    // A power of two, so the clocks add it up exactly.
    static constexpr float kPasoFino = 1.f / 1024.f;

    void SetUp() override {
        EngineFixture::SetUp();
        objeto = Make("Duenio");
        sprite = objeto->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle, {1, 1});
        sprite->color = {1, 0, 0, 1};  // a tint the effects must keep
        duenio = objeto->AddComponent<engine::Component>();
    }
    void Empezar(engine::Routine rutina) {
        rutina_ = duenio->StartCoroutine(std::move(rutina));
        Anotar();
    }
    // Runs frames much shorter than any wait, noting every change of the sprite's colour or of the
    // owner's active flag.
    void Correr(float segundos) {
        const int frames = int(segundos / kPasoFino + 0.5f);
        for (int k = 0; k < frames; ++k) {
            StepFrames(1, kPasoFino);
            Anotar();
        }
    }
    // Runs such frames until the condition holds; false when it did not within the time.
    template <class Condicion> bool CorrerHasta(Condicion condicion, float segundos) {
        for (int k = 0; k < int(segundos / kPasoFino) && !condicion(); ++k) {
            StepFrames(1, kPasoFino);
            Anotar();
        }
        return condicion();
    }
    // Every wait lasts its time, and less than a frame more.
    void Ritmo(size_t desde, size_t hasta, float espera) const {
        for (size_t k = desde + 1; k < hasta && k < pasos.size(); ++k) {
            const double entre = pasos[k].tiempo - pasos[k - 1].tiempo;
            EXPECT_GE(entre, espera - 1e-6) << "step " << k;
            EXPECT_LT(entre, espera + kPasoFino + 1e-6) << "step " << k;
        }
    }
    void Anotar() {
        const engine::Color c = sprite->color;
        if (pasos.empty() || c.r != pasos.back().color.r || c.g != pasos.back().color.g ||
            c.b != pasos.back().color.b || c.a != pasos.back().color.a || objeto->activeSelf() != pasos.back().activo)
            pasos.push_back({c, double(engine::Time::time()), objeto->activeSelf()});
    }
    std::vector<float> Alfas(size_t desde, size_t cuantos) const {
        std::vector<float> alfas;
        for (size_t k = desde; k < desde + cuantos && k < pasos.size(); ++k) alfas.push_back(pasos[k].color.a);
        return alfas;
    }
    static std::vector<float> Rampa(float desde, float paso, int cuantos) {
        std::vector<float> valores;
        for (int k = 0; k < cuantos; ++k) valores.push_back(desde + paso * float(k));
        return valores;
    }
    static void Iguales(const std::vector<float>& actual, const std::vector<float>& esperado) {
        ASSERT_EQ(actual.size(), esperado.size());
        for (size_t k = 0; k < actual.size(); ++k) EXPECT_NEAR(actual[k], esperado[k], 1e-5f) << "step " << k;
    }

    engine::GameObject* objeto = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Component* duenio = nullptr;
    engine::CoroutineHandle rutina_;
    std::vector<Paso> pasos;
};

TEST_F(EfectoSpriteTest, EndlessBlinkGoesDownSixteenAndUpSixteenForEverKeepingTheTint) {
    Empezar(EfectoSprite::Parpadeo(Efectos::JugadorFlappy, sprite));
    Correr(3.6f);
    ASSERT_GE(pasos.size(), 65u);
    const std::vector<float> bajada = Rampa(1, -0.05f, 16);  // 1 .. 0.25
    const std::vector<float> subida = Rampa(0.2f, 0.05f, 16);  // 0.2 .. 0.95
    Iguales(Alfas(0, 16), bajada);
    Iguales(Alfas(16, 16), subida);
    Iguales(Alfas(32, 16), bajada);
    Iguales(Alfas(48, 16), subida);
    EXPECT_NEAR(pasos[64].color.a, 1, 1e-5f);  // and round again
    Ritmo(0, 65, 0.05f);
    for (size_t k = 0; k < 65; ++k) {
        EXPECT_EQ(pasos[k].color.r, 1);
        EXPECT_EQ(pasos[k].color.g, 0);
    }
}

TEST_F(EfectoSpriteTest, EveryOwnersBlinkPacesAndBottomsOutAtItsOwnValues) {
    struct Caso {
        const char* duenio;
        AjustesEfecto ajustes;
        float minimo;  // the lowest alpha of a cycle: where the climb starts
    };
    const Caso casos[] = {
        {"JugadorNave", Efectos::JugadorNave, 0.2f},
        {"JugadorEsquivar", Efectos::JugadorEsquivar, 0.3f},
        {"PlayerVaso", Efectos::PlayerVaso, 0.2f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.duenio);
        duenio->StopAllCoroutines();
        sprite->color = {1, 0, 0, 1};
        pasos.clear();
        Empezar(EfectoSprite::Parpadeo(caso.ajustes, sprite));
        Correr(0.5f);
        float menor = 1;
        for (size_t k = 0; k < pasos.size() && k < 40; ++k) menor = std::min(menor, pasos[k].color.a);
        EXPECT_NEAR(menor, caso.minimo, 1e-5f);
        Ritmo(0, 20, caso.ajustes.waitTime);
    }
}

TEST_F(EfectoSpriteTest, RunnerBlinkTakesTenRampsTurningWhiteAtEachAndClearsItsFlagOnlyAtTheEnd) {
    bool resucitando = true;
    Empezar(EfectoSprite::ParpadeoRunner(Efectos::PlayerBolaParpadeo, sprite, [&resucitando] { resucitando = false; }));
    Correr(3.19f);
    EXPECT_TRUE(resucitando);
    ASSERT_TRUE(CorrerHasta([&resucitando] { return !resucitando; }, 1));
    // 160 steps and the final white.
    ASSERT_EQ(pasos.size(), 161u);
    for (int rampa = 0; rampa < 10; ++rampa) {
        SCOPED_TRACE(rampa);
        const size_t inicio = size_t(rampa) * 16;
        Iguales(Alfas(inicio, 16), rampa % 2 == 0 ? Rampa(1, -0.05f, 16) : Rampa(0.2f, 0.05f, 16));
        // The first ramp keeps the tint; every ramp after a turn starts from white.
        EXPECT_EQ(pasos[inicio].color.g, rampa == 0 ? 0.f : 1.f);
    }
    EXPECT_EQ(pasos.back().color.r, 1);
    EXPECT_EQ(pasos.back().color.g, 1);
    EXPECT_EQ(pasos.back().color.b, 1);
    EXPECT_EQ(pasos.back().color.a, 1);
    Ritmo(0, pasos.size(), 0.02f);
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(rutina_));
}

TEST_F(EfectoSpriteTest, CrashFadeShowsFiftyOneAlphasThenHidesItsOwner) {
    Empezar(EfectoSprite::Choque(Efectos::PlayerBolaChoque, sprite, objeto));
    ASSERT_TRUE(CorrerHasta([this] { return !objeto->activeSelf(); }, 1));
    // The 51 alphas, then the last wait and the object hidden with its alpha unchanged.
    ASSERT_EQ(pasos.size(), 52u);
    Iguales(Alfas(0, 51), Rampa(1, -0.02f, 51));
    EXPECT_GT(pasos[50].color.a, 0);
    EXPECT_TRUE(pasos[50].activo);  // almost transparent, still there
    EXPECT_FALSE(pasos[51].activo);
    Ritmo(0, 52, 0.01f);
}

TEST_F(EfectoSpriteTest, FrozenGameTimeHoldsAFadeAndItGoesOnWhenTimeRuns) {
    Empezar(EfectoSprite::Choque(Efectos::Choque, sprite, objeto));
    Correr(0.1f);
    const float alfa = sprite->color.a;
    engine::Time::SetTimeScale(0);
    Correr(1);
    EXPECT_EQ(sprite->color.a, alfa);
    EXPECT_TRUE(objeto->activeSelf());
    engine::Time::SetTimeScale(1);
    Correr(0.5f);
    EXPECT_FALSE(objeto->activeSelf());
}

TEST_F(EfectoSpriteTest, AFadeOfSeveralSpritesGivesThemOneAlpha) {
    engine::GameObject* cola = Make("Cola", &objeto->transform());
    auto* otro = cola->AddComponent<engine::SpriteRenderer>();
    otro->color = {0, 0, 1, 1};
    Empezar(EfectoSprite::Efecto(Efectos::PlayerSerpientes, {sprite, otro}, objeto, {}));
    Correr(0.2f);
    EXPECT_EQ(otro->color.a, sprite->color.a);
    EXPECT_EQ(otro->color.b, 1);
    Correr(0.4f);
    EXPECT_FALSE(objeto->activeSelf());
}

}  // namespace
}  // namespace Comun
