// The shop panel on the start screen: its entries with their owned marks, taking an item with a tap,
// closing on an owned one, and "Tienda" surviving a restart.
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "shell/screens/Tienda.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using TiendaProductos::Tienda;

namespace {
class TiendaTest : public shell_test::ShellFixture {
protected:
    Tienda& Panel() { return *Engine::FindObjectOfType<Tienda>(true); }
    void AbrirTienda() {
        Tocar("Canvas/Barra/BotonTienda");
        ASSERT_TRUE(Visible(Panel().panelTiendaGO));
    }
    std::vector<GameObject*> Entradas() { return Hijos(Panel().contenidoProductosGO.Get()); }
    // Owned mark shown (child 2) and not-owned mark hidden (child 1), entry by entry.
    std::vector<bool> Comprados() {
        std::vector<bool> marcas;
        for (GameObject* e : Entradas()) {
            EXPECT_NE(e->transform().GetChild(1)->gameObject().activeSelf(), e->transform().GetChild(2)->gameObject().activeSelf());
            marcas.push_back(e->transform().GetChild(2)->gameObject().activeSelf());
        }
        return marcas;
    }
};
}  // namespace

TEST_F(TiendaTest, TakingAnItemSavesItAndRedrawsItAsOwned) {
    Arrancar();
    EXPECT_FALSE(Visible(Panel().panelTiendaGO));
    AbrirTienda();
    ASSERT_EQ(Entradas().size(), 2u);
    EXPECT_EQ(Entradas()[0]->name, "0");
    EXPECT_EQ(Entradas()[1]->name, "1");
    EXPECT_EQ(Comprados(), (std::vector<bool>{false, false}));
    Tocar(Entradas()[1]);
    EXPECT_EQ(PlayerPrefs::GetString("Tienda"), R"({"productosComprados":[1]})");
    EXPECT_EQ(Comprados(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(Visible(Panel().panelTiendaGO));
    // An owned item closes the panel.
    Tocar(Entradas()[1]);
    EXPECT_FALSE(Visible(Panel().panelTiendaGO));
}

TEST_F(TiendaTest, OwnedItemsStayOwnedAfterARestart) {
    Arrancar();
    AbrirTienda();
    Tocar(Entradas()[0]);
    Reiniciar();
    Arrancar();
    AbrirTienda();
    EXPECT_EQ(Comprados(), (std::vector<bool>{true, false}));
    EXPECT_EQ(*VariablesGlobales::instance->productosComprados, std::vector<int>{0});
}

TEST_F(TiendaTest, AnEntryNameThatIsNoNumberIsIgnored) {
    Arrancar();
    AbrirTienda();
    Entradas()[0]->name = "pirata";
    Tocar(Entradas()[0]);
    EXPECT_TRUE(log.Contains("MIO: n no parseado"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Tienda"));
    EXPECT_TRUE(Visible(Panel().panelTiendaGO));
}
