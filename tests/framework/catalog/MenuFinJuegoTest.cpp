// The stand-in end menu: it keeps the game a continue would resume only while that game exists.
#include <gtest/gtest.h>

#include "framework/catalog/IJuegos.h"
#include "framework/catalog/MenuFinJuego.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Both a component and a game, so destroying its object also ends the life of the IJuegos that the
// menu was handed.
class JuegoDePrueba : public engine::Component, public IJuegos {
public:
    void ContinuarJuego() override {}
};

class MenuFinJuegoRegistroTest : public testing_support::EngineFixture {};

TEST_F(MenuFinJuegoRegistroTest, TheRegisteredGameIsForgottenOnceItsObjectIsGone) {
    MenuFinJuegoRegistro menu;
    engine::GameObject* go = Make("Juego");
    auto* juego = go->AddComponent<JuegoDePrueba>();
    menu.RegistrarJuego(juego);
    StepFrames(1);
    EXPECT_FALSE(menu.juegoRegistrado == nullptr);
    EXPECT_EQ(menu.Juego(), static_cast<IJuegos*>(juego));

    engine::Destroy(go);
    // The checks come after a further frame, which gives the destruction time to take effect; the
    // menu then has to answer null rather than hand out a dangling pointer.
    StepFrames(1);
    EXPECT_TRUE(menu.juegoRegistrado == nullptr);
    EXPECT_EQ(menu.Juego(), nullptr);

    menu.RegistrarJuego(nullptr);
    EXPECT_EQ(menu.Juego(), nullptr);
}

TEST_F(MenuFinJuegoRegistroTest, AMenuPutForAScopeGivesWayToTheOneBefore) {
    MenuFinJuegoRegistro fuera, dentro;
    MenuFinJuego::Establecer(&fuera);
    {
        // The returned value has to be held in a variable: its end of scope is what puts the
        // earlier menu back.
        const MenuFinJuego::Puesto puesto = MenuFinJuego::Poner(&dentro);
        MenuFinJuego::Actual().AbrirMenuJuegoFinJuego();
    }
    MenuFinJuego::Actual().AbrirMenuRewarded();
    // Takes the local menu out again, since the pointer set above would otherwise outlive it.
    MenuFinJuego::Establecer(nullptr);
    EXPECT_EQ(dentro.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_EQ(fuera.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
}

}  // namespace
