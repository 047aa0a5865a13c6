// The game start of the kit: a controller opened on its own finds the shell's global object (with the
// advert wrapper), one instance per scene, and the common steps of Awake and Start.
#include <gtest/gtest.h>

#include "framework/catalog/MenuFinJuego.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "shell/ads/MiVantoAds.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

class ControladorDePrueba : public engine::Component, public IJuegos {
public:
    static inline engine::Ref<ControladorDePrueba> instance;
    bool registrado = false;
    void Awake() override {
        if (!RegistrarInstancia(instance, this)) return;
        registrado = true;
        AwakeJuego(39);
    }
    void Start() override { StartJuego(this); }
    void OnDestroy() override { SoltarInstancia(instance, this); }
    void ContinuarJuego() override {}
};

class JuegoComunTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        EngineFixture::TearDown();
    }
    MenuFinJuegoRegistro menu;
};

TEST_F(JuegoComunTest, AControllerOpenedOnItsOwnGetsTheShellsGlobalObject) {
    ASSERT_FALSE(VariablesGlobales::instance);
    auto* juego = Make("Juego")->AddComponent<ControladorDePrueba>();
    StepFrames(1);
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    ASSERT_NE(globales, nullptr);
    EXPECT_NE(globales->gameObject().GetComponent<shell::MiVantoAds>(), nullptr);
    EXPECT_EQ(globales->juegoID, 39);
    // AwakeComun brought the level numbers up to 1; StartComun made the game's standings fresh.
    EXPECT_EQ(globales->nivelDevice, 1);
    EXPECT_EQ(menu.Juego(), static_cast<IJuegos*>(juego));
    // A second controller finds the same object.
    Make("Otro")->AddComponent<ControladorDePrueba>();
    StepFrames(1);
    EXPECT_EQ(VariablesGlobales::instance.Get(), globales);
}

TEST_F(JuegoComunTest, ASecondInstanceRemovesItselfAndTheFirstIsLetGoWhenDestroyed) {
    engine::GameObject* primero = Make("Primero");
    auto* a = primero->AddComponent<ControladorDePrueba>();
    engine::GameObject* segundo = Make("Segundo");
    auto* b = segundo->AddComponent<ControladorDePrueba>();
    EXPECT_TRUE(a->registrado);
    EXPECT_FALSE(b->registrado);
    EXPECT_TRUE(segundo->isPendingDestroy());
    StepFrames(1);
    EXPECT_EQ(ControladorDePrueba::instance.Get(), a);

    engine::Destroy(primero);
    StepFrames(1);
    EXPECT_FALSE(ControladorDePrueba::instance);
    auto* c = Make("Tercero")->AddComponent<ControladorDePrueba>();
    EXPECT_TRUE(c->registrado);
    EXPECT_EQ(ControladorDePrueba::instance.Get(), c);
}

}  // namespace
}  // namespace Comun
