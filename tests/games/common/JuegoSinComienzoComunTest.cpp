// A game that states it skips the common start step: its standings from before stay, no game is
// counted, no start event is sent and it is not registered for a rewarded continue; play still starts.
#include <gtest/gtest.h>

#include "framework/ads/MiVantoAds.h"
#include "games/common/JuegoBase.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/GameObject.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace {

class JuegoSinComienzo : public Comun::Juego<JuegoSinComienzo> {
public:
    // An id with an advert record, so a counted game shows.
    static constexpr int kJuegoID = 7;
    static inline engine::Ref<JuegoSinComienzo> instance;
    bool comienzoComun = false;
    const Comun::FichaJuego& Ficha() const override {
        static const Comun::FichaJuego sin{.id = kJuegoID, .conBot = false, .comienzoComun = false, .finConQuedan = -1};
        static const Comun::FichaJuego con{.id = kJuegoID, .conBot = false, .finConQuedan = -1};
        return comienzoComun ? con : sin;
    }
};

class JuegoSinComienzoComunTest : public testing_support::EscenaJuegoFixture<JuegoSinComienzo>,
                                  public testing::WithParamInterface<bool> {
protected:
    JuegoSinComienzoComunTest()
        : EscenaJuegoFixture("JuegoSinComienzo", [comun = GetParam()](engine::Scene& scene) {
              Comun::PreambuloEscena(scene);
              engine::GameObject::Create("Juego")->AddComponent<JuegoSinComienzo>()->comienzoComun = comun;
          }) {}
    JuegoSinComienzo& Juego() override { return *JuegoSinComienzo::instance; }
};

TEST_P(JuegoSinComienzoComunTest, OnlyTheCommonStartStepRenewsTheStandingsCountsTheGameAndRegistersIt) {
    const bool comun = GetParam();
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.posicionesFinales[JuegoSinComienzo::kJuegoID].InsertarPosicionPrincipio(1, 5);
    analytics->Clear();
    JuegoSinComienzo& juego = Abrir();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(globales.juegoID, JuegoSinComienzo::kJuegoID);
    EXPECT_EQ(globales.posicionesFinales[JuegoSinComienzo::kJuegoID].listaPosiciones.empty(), comun);
    EXPECT_EQ(MiVantoAds::instance->datosAnuncios.partidasJugadas, comun ? 1 : 0);
    EXPECT_EQ(analytics->events().empty(), !comun);
    EXPECT_EQ(menu.Juego() != nullptr, comun);
}

INSTANTIATE_TEST_SUITE_P(ConYSin, JuegoSinComienzoComunTest, testing::Bool());

}  // namespace
