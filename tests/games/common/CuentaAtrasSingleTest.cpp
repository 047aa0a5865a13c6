// The countdown's Single end as the game's record states it: the clock running out wins the level, or
// loses it for a game whose target must be reached in time; a continue then starts the clock again from
// the record's seconds, or leaves it as it stood.
#include <gtest/gtest.h>

#include "games/common/JuegoBase.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace {

class JuegoConReloj : public Comun::Juego<JuegoConReloj> {
public:
    static constexpr int kJuegoID = 7;
    static inline engine::Ref<JuegoConReloj> instance;
    bool pierde = false;
    const Comun::FichaJuego& Ficha() const override {
        static const Comun::FichaJuego gana{.id = kJuegoID, .conBot = false, .finConQuedan = -1,
                                            .cuentaAtras = {.limite = [](const VariablesGlobales&) { return 2.f; }}};
        static const Comun::FichaJuego pierdeConMasTiempo{
            .id = kJuegoID,
            .conBot = false,
            .finConQuedan = -1,
            .cuentaAtras = {.limite = [](const VariablesGlobales&) { return 2.f; },
                            .pierdeEnSingle = true,
                            .segundosContinuar = 30}};
        return pierde ? pierdeConMasTiempo : gana;
    }
};

class CuentaAtrasSingleTest : public testing_support::EscenaJuegoFixture<JuegoConReloj>,
                              public testing::WithParamInterface<bool> {
protected:
    CuentaAtrasSingleTest()
        : EscenaJuegoFixture("JuegoConReloj", [pierde = GetParam()](engine::Scene& scene) {
              const Comun::EscenaJuego base = Comun::PreambuloEscena(scene);
              auto* juego = engine::GameObject::Create("Juego")->AddComponent<JuegoConReloj>();
              juego->pierde = pierde;
              juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
          }) {}
    JuegoConReloj& Juego() override { return *JuegoConReloj::instance; }
};

TEST_P(CuentaAtrasSingleTest, TheClockRunningOutEndsTheLevelAsTheRecordSaysAndAContinueRestartsIt) {
    const bool pierde = GetParam();
    JuegoConReloj& juego = Single(1);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    EXPECT_EQ(menu.ultimoMuerto, pierde);
    if (!pierde) return;
    juego.ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.tiempoLimite, 30.f);
    EXPECT_EQ(juego.tiempoTranscurrido, 0.f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "30");
    // The second run-out ends the level for good, with no second offer.
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 32));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

INSTANTIATE_TEST_SUITE_P(GanaYPierde, CuentaAtrasSingleTest, testing::Bool());

}  // namespace
