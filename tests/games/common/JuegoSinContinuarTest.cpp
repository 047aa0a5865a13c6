// A game that states it cannot continue ends a lost Single level at once: no rewarded advert is offered.
#include <gtest/gtest.h>

#include "games/common/JuegoBase.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/GameObject.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace {

class JuegoSinContinuar : public Comun::Juego<JuegoSinContinuar> {
public:
    static constexpr int kJuegoID = 12;
    static inline engine::Ref<JuegoSinContinuar> instance;
    const Comun::FichaJuego& Ficha() const override {
        // The record is static because Ficha returns a reference that must outlive the call. The
        // field under test is continuable.
        static const Comun::FichaJuego ficha{.id = kJuegoID, .continuable = false, .conBot = false, .finConQuedan = -1};
        return ficha;
    }
};

class JuegoSinContinuarTest : public testing_support::EscenaJuegoFixture<JuegoSinContinuar> {
protected:
    JuegoSinContinuarTest()
        : EscenaJuegoFixture("JuegoSinContinuar", [](engine::Scene& scene) {
              Comun::PreambuloEscena(scene);
              engine::GameObject::Create("Juego")->AddComponent<JuegoSinContinuar>();
          }) {}
    // Dereferences the scene's instance, so it is valid once the scene has been opened, as Single
    // does below.
    JuegoSinContinuar& Juego() override { return *JuegoSinContinuar::instance; }
};

TEST_F(JuegoSinContinuarTest, ALostLevelEndsWithoutTheContinueOffer) {
    JuegoSinContinuar& juego = Single(1);
    EXPECT_EQ(menu.Juego(), nullptr) << "not registered for the continue";
    // A first loss with the continue unused would normally open AbrirMenuRewarded. Here it must go
    // straight to the plain end menu, and the menu must still be told that the player died.
    juego.FinSingle(true);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

}  // namespace
