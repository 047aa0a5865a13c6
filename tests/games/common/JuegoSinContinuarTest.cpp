// A game that states it cannot continue: its lost Single level ends at once, with no advert offered.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/common/JuegoBase.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/GameObject.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace {

class JuegoSinContinuar : public Comun::Juego<JuegoSinContinuar> {
public:
    static constexpr int kJuegoID = 6;
    static inline engine::Ref<JuegoSinContinuar> instance;
    const Comun::FichaJuego& Ficha() const override {
        static const Comun::FichaJuego ficha{.id = kJuegoID, .plazas = {.botsSingle = 1}, .continuable = false};
        return ficha;
    }
};

void BuildSinContinuar(engine::Scene& scene) {
    Comun::PreambuloEscena(scene);
    engine::GameObject::Create("JuegoSinContinuar")->AddComponent<JuegoSinContinuar>();
}

class JuegoSinContinuarTest : public testing_support::EscenaJuegoFixture<JuegoSinContinuar> {
protected:
    JuegoSinContinuarTest() : EscenaJuegoFixture("JuegoSinContinuar", BuildSinContinuar) {}
    JuegoSinContinuar& Juego() override { return *JuegoSinContinuar::instance; }
};

TEST_F(JuegoSinContinuarTest, ALostSingleLevelEndsWithoutTheOffer) {
    JuegoSinContinuar& juego = Single(1);
    juego.FinSingle(true);
    EXPECT_EQ(std::count(menu.llamadas.begin(), menu.llamadas.end(), "AbrirMenuRewarded"), 0);
    EXPECT_EQ(std::count(menu.llamadas.begin(), menu.llamadas.end(), "AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

}  // namespace
