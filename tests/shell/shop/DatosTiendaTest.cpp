/*
 * Tests the shop's data without its panel: a click passes an entry name, which is parsed, checked
 * against the owned list and, if new, added and saved under "Tienda". The owned list is shared
 * through VariablesGlobales by the shops of one run and read from the preferences when the run has
 * none yet. So a test that wants a saved value read must save it, call Restart and only then build
 * a DatosTienda. The later tests cover damaged records and two processes buying on one folder.
 */
#include "shell/shop/DatosTienda.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/EngineFixture.h"

namespace {
using TiendaProductos::DatosTienda;
using Resultado = TiendaProductos::DatosTienda::ResultadoClick;

// A run with its global state; Restart ends it and starts the next one from what was saved.
class DatosTiendaTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
    }
    // Tests rely on the instance for the shared list, so its presence is asserted. The assertion
    // leaves only this helper, but a failure during SetUp also keeps the test body from running.
    void StartRun() {
        engine::GameObject::Create("VariablesGlobales")->AddComponent<VariablesGlobales>();
        ASSERT_TRUE(VariablesGlobales::instance);
    }
    // The old objects go first, then the preferences are restarted, and a scene is loaded before
    // StartRun creates its object. The new run's owned list has no value until a shop is built.
    void Restart() {
        engine::Engine::Reset();
        RestartPreferences();
        engine::SceneManager::LoadSceneNow("Test");
        StartRun();
    }
    // Reads the file itself, so a value that is only in memory does not pass for a saved one.
    std::string PrefsFileText() const {
        std::ifstream in(engine::PlayerPrefs::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Returns a copy, which later clicks do not change.
    std::vector<int> Owned(const DatosTienda& tienda) const { return tienda.productosComprados(); }
};
}  // namespace

TEST_F(DatosTiendaTest, TheShopHoldsTheTwoHeadsOfGame38) {
    DatosTienda tienda;
    ASSERT_EQ(tienda.productos().size(), 2u);
    EXPECT_EQ(tienda.productos()[0].nombreProducto, "cuadroPirata");
    EXPECT_EQ(tienda.productos()[1].nombreProducto, "cuadroVaca");
    for (const auto& producto : tienda.productos()) {
        EXPECT_EQ(producto.juegoId, 38);
        EXPECT_EQ(producto.categoria, "head");
        EXPECT_EQ(producto.tipoPrecio, TiendaProductos::Producto::TipoPrecio::rewarded);
        EXPECT_TRUE(producto.activado);
    }
    // The result points into the shop's own product list and is null for an unknown id, so callers
    // must check it.
    EXPECT_EQ(tienda.SeleccionarProducto(1), &tienda.productos()[1]);
    EXPECT_EQ(tienda.SeleccionarProducto(7), nullptr);
}

TEST_F(DatosTiendaTest, NothingSavedShowsBothNotOwnedAndAClickBuysSavesAndRedraws) {
    DatosTienda tienda;
    // An entry holds the product id, the game id, the id as text, which is the name a click passes
    // back, and the owned mark.
    EXPECT_EQ(tienda.EntradasContenido(-1), (std::vector<DatosTienda::Entrada>{{0, 38, "0", false}, {1, 38, "1", false}}));

    EXPECT_EQ(tienda.ClickProducto("1"), Resultado::RecargarPanel);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Tienda"), R"({"productosComprados":[1]})");
    // The click alone has to reach the disk; the test never asks for a save.
    EXPECT_NE(PrefsFileText().find("productosComprados"), std::string::npos);
    EXPECT_EQ(tienda.EntradasContenido(-1), (std::vector<DatosTienda::Entrada>{{0, 38, "0", false}, {1, 38, "1", true}}));
    EXPECT_EQ(*VariablesGlobales::instance->productosComprados, std::vector<int>{1});

    // An owned item closes the panel and changes nothing.
    EXPECT_EQ(tienda.ClickProducto("1"), Resultado::CerrarPanel);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Tienda"), R"({"productosComprados":[1]})");

    EXPECT_EQ(tienda.ClickProducto("0"), Resultado::RecargarPanel);
    // Items are kept in the order they were bought, not sorted by id.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Tienda"), R"({"productosComprados":[1,0]})");
}

TEST_F(DatosTiendaTest, OwnedItemsStayOwnedAfterARestart) {
    {
        DatosTienda tienda;
        tienda.ClickProducto("0");
    }
    Restart();
    // No value means "not read yet", which differs from an empty list. Building the shop below
    // reads the record and fills it.
    EXPECT_FALSE(VariablesGlobales::instance->productosComprados.has_value());
    DatosTienda tienda;
    EXPECT_EQ(tienda.EntradasContenido(-1), (std::vector<DatosTienda::Entrada>{{0, 38, "0", true}, {1, 38, "1", false}}));
    EXPECT_EQ(*VariablesGlobales::instance->productosComprados, std::vector<int>{0});
}

TEST_F(DatosTiendaTest, ASecondPanelOfTheRunSharesTheFirstOnesListInsteadOfReadingTheStore) {
    DatosTienda primera;
    // Something else changes the store behind the run's back: the run's list wins.
    engine::PlayerPrefs::SetString("Tienda", R"({"productosComprados":[0,1]})");
    // The first shop already gave the run an empty list, and an empty list counts as read. So this
    // shop owns nothing although the store now names both items.
    DatosTienda segunda;
    EXPECT_TRUE(Owned(segunda).empty());

    EXPECT_EQ(segunda.ClickProducto("1"), Resultado::RecargarPanel);
    // Bought through the second shop, yet the first sees it at once because both use the run's
    // list.
    EXPECT_TRUE(primera.EstaComprado(1));
    EXPECT_EQ(primera.ClickProducto("1"), Resultado::CerrarPanel);
}

TEST_F(DatosTiendaTest, OnlyEntriesOfTheChosenGameAreListed) {
    DatosTienda tienda;
    EXPECT_EQ(tienda.EntradasContenido(38).size(), 2u);
    EXPECT_TRUE(tienda.EntradasContenido(5).empty());
    // 0 is filtered like any game id and matches nothing; the negative values tried here, -1 and
    // -3, list the products of every game.
    EXPECT_TRUE(tienda.EntradasContenido(0).empty());
    EXPECT_EQ(tienda.EntradasContenido(-3).size(), 2u);
}

TEST_F(DatosTiendaTest, AnEntryNameThatIsNotANumberIsLoggedAndIgnored) {
    DatosTienda tienda;
    // Covers empty text, trailing characters, a fraction, two numbers, a double sign and a number
    // too large for an int. The whole name has to be one integer.
    for (const char* nombre : {"", "x", "1x", "0.5", "1 1", "--1", "99999999999", "Plantilla"}) {
        // Cleared for each name, or the message of the first would satisfy the check for the rest.
        log.Clear();
        EXPECT_EQ(tienda.ClickProducto(nombre), Resultado::NoParseado) << nombre;
        EXPECT_TRUE(log.Contains("MIO: n no parseado")) << nombre;
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tienda"));
    EXPECT_TRUE(Owned(tienda).empty());

    // Spaces around the number and a leading plus are accepted, so this buys item 1.
    EXPECT_EQ(tienda.ClickProducto(" +1 "), Resultado::RecargarPanel);
    EXPECT_TRUE(log.Contains("int n= 1"));
    EXPECT_TRUE(tienda.EstaComprado(1));
}

TEST_F(DatosTiendaTest, WithoutAGlobalStateThePanelKeepsItsOwnList) {
    // Removes the global state made by SetUp and loads a scene without StartRun, so the shop has
    // no shared list to use.
    engine::Engine::Reset();
    engine::SceneManager::LoadSceneNow("Test");
    ASSERT_FALSE(VariablesGlobales::instance);
    DatosTienda tienda;
    EXPECT_EQ(tienda.ClickProducto("0"), Resultado::RecargarPanel);
    EXPECT_TRUE(tienda.EstaComprado(0));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Tienda"), R"({"productosComprados":[0]})");
}

// One saved text with the ids that should be read from it and whether reading should log a
// warning. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct RegistroCase {
    const char* name;
    const char* saved;
    std::vector<int> owned;
    bool warned;
};

class RegistroTiendaTest : public DatosTiendaTest, public ::testing::WithParamInterface<RegistroCase> {};

TEST_P(RegistroTiendaTest, ASavedRecordReadsAsFarAsItCanAndStaysOnDisk) {
    const RegistroCase& c = GetParam();
    engine::PlayerPrefs::SetString("Tienda", c.saved);
    const std::string fileBefore = PrefsFileText();
    Restart();
    // Cleared after the restart, so the warnings counted below come from building the shop.
    log.Clear();

    DatosTienda tienda;
    EXPECT_EQ(Owned(tienda), c.owned);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warned);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Tienda"), c.saved);
    // Reading must not repair or rewrite the record, even one it could not understand; the file
    // stays the same byte for byte.
    EXPECT_EQ(PrefsFileText(), fileBefore);
}

// An object without the list means nothing owned and is no cause for a warning. In the mixed list
// each element is judged alone: text, 1.5, true, null, the inner array and 2147483648, one above
// the largest int, are dropped with a warning. 0, -3 and 1 stay, although no product has the id
// -3.
INSTANTIATE_TEST_SUITE_P(
    Records, RegistroTiendaTest,
    ::testing::Values(
        RegistroCase{"BothOwned", R"({"productosComprados":[0,1]})", {0, 1}, false},
        RegistroCase{"Empty", "", {}, false},
        RegistroCase{"EmptyList", R"({"productosComprados":[]})", {}, false},
        RegistroCase{"WithoutTheList", R"({"otro":3})", {}, false},
        RegistroCase{"NotJson", "productosComprados=0,1", {}, true},
        RegistroCase{"CutShort", R"({"productosComprados":[0,)", {}, true},
        RegistroCase{"AListAlone", "[0,1]", {}, true},
        RegistroCase{"ListIsText", R"({"productosComprados":"0,1"})", {}, true},
        RegistroCase{"NotIntegersSkipped", R"({"productosComprados":[0,"1",1.5,true,null,[2],-3,2147483648,1]})",
                     {0, -3, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved value the shop could not read whole is never overwritten: a purchase first keeps it aside.
TEST_F(DatosTiendaTest, AnUnreadableRecordIsKeptAsideBeforeAPurchaseWritesANewOne) {
    // Brackets nested 100,000 deep are well-formed JSON, but could exhaust the stack of code that
    // walks them by recursion. The shop must treat this as unreadable and carry on.
    const std::string deep = "{\"productosComprados\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const struct {
        nlohmann::json saved;
        std::string ownedAfterClick;
    } cases[] = {
        {5, R"({"productosComprados":[1]})"},
        {nlohmann::json::array({0, 1}), R"({"productosComprados":[1]})"},
        {"productosComprados=0", R"({"productosComprados":[1]})"},
        {deep, R"({"productosComprados":[1]})"},
        {R"({"productosComprados":[0,"7"]})", R"({"productosComprados":[0,1]})"},
    };
    for (const auto& c : cases) {
        // Also removes the copy kept aside by the previous case, so each case starts with that
        // name free.
        engine::PlayerPrefs::DeleteAll();
        // SetJson can store values that are not text at all, such as the number 5 or a bare array,
        // which must survive unchanged in the copy kept aside.
        engine::PlayerPrefs::SetJson("Tienda", c.saved);
        Restart();
        log.Clear();
        DatosTienda tienda;
        EXPECT_GT(log.Count(engine::LogLevel::Warning), 0) << c.saved.dump().substr(0, 60);
        EXPECT_EQ(tienda.ClickProducto("1"), Resultado::RecargarPanel);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Tienda"), c.ownedAfterClick);
        EXPECT_EQ(engine::PlayerPrefs::GetJson("Tienda.unreadable"), c.saved) << c.saved.dump().substr(0, 60);
        // The next purchase finds a record it reads and keeps nothing more aside.
        EXPECT_EQ(tienda.ClickProducto("0") == Resultado::RecargarPanel, c.ownedAfterClick.find('0') == std::string::npos);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tienda.unreadable-2"));
    }
}

// Two copies of the program on one data folder, both started before either buys: each buys a different
// item, and the saved record keeps both. First as two stores in one process, then as two processes
// buying at the same moment.
TEST_F(DatosTiendaTest, TwoCopiesBuyingDifferentItemsOnOneFolderKeepBoth) {
    {
        engine::PreferenceStore primera(engine::DataFolders::data()), segunda(engine::DataFolders::data());
        // Both stores look before either writes, so each starts out believing that nothing is
        // saved.
        EXPECT_FALSE(primera.Get("Tienda"));
        EXPECT_FALSE(segunda.Get("Tienda"));
        primera.Set("Tienda", R"({"productosComprados":[0]})", &TiendaProductos::SerializarTienda::Unir);
        ASSERT_TRUE(primera.Save());
        // Unir joins this value with what the other store saved. Without it the second save would
        // replace [0] with [1] and lose a purchase.
        segunda.Set("Tienda", R"({"productosComprados":[1]})", &TiendaProductos::SerializarTienda::Unir);
        ASSERT_TRUE(segunda.Save());
        EXPECT_EQ(segunda.Get("Tienda"), R"({"productosComprados":[0,1]})");
        // A value the other copy saved that does not read gives way.
        engine::PreferenceStore tercera(engine::DataFolders::data());
        // Set without a merge function, so it replaces the joined record with text that is not
        // JSON. The merge below then has nothing to read and keeps only its own [1].
        tercera.Set("Tienda", "roto");
        ASSERT_TRUE(tercera.Save());
        segunda.Set("Tienda", R"({"productosComprados":[1]})", &TiendaProductos::SerializarTienda::Unir);
        ASSERT_TRUE(segunda.Save());
        EXPECT_EQ(segunda.Get("Tienda"), R"({"productosComprados":[1]})");
    }
    // The outcome depends on timing, so the race is run several times, each from empty
    // preferences.
    for (int ronda = 0; ronda < 5; ++ronda) {
        engine::PlayerPrefs::DeleteAll();
        RestartPreferences();
        // Two pipes line up the processes: on listo each child reports that it is ready, on
        // adelante the parent lets them go.
        int listo[2], adelante[2];
        ASSERT_EQ(::pipe(listo), 0);
        ASSERT_EQ(::pipe(adelante), 0);
        std::vector<pid_t> hijos;
        for (const char* item : {"0", "1"}) {
            const pid_t hijo = ::fork();
            if (hijo == 0) {
                // A forked child inherits the parent's memory. Dropping the loaded preferences and
                // the shared list makes it read the folder for itself, like a program just
                // started.
                engine::PlayerPrefs::Unload();
                VariablesGlobales::instance->productosComprados.reset();
                // Built before the child reports ready, so both children have read an empty record
                // before either one buys.
                DatosTienda tienda;
                char c = 'r';
                (void)!::write(listo[1], &c, 1);
                (void)!::read(adelante[0], &c, 1);
                // Runs only once the go byte has arrived. The child then leaves through _exit with
                // the result as its status, so it never returns into the test or runs the parent's
                // exit handlers.
                const bool comprado = tienda.ClickProducto(item) == Resultado::RecargarPanel;
                ::_exit(comprado ? 0 : 1);
            }
            hijos.push_back(hijo);
        }
        char c = 0;
        // Each read blocks until a byte arrives, so after two of them both children are waiting to
        // start.
        for (int i = 0; i < 2; ++i) ASSERT_EQ(::read(listo[0], &c, 1), 1);
        // One byte for each child, sent in a single write so that both are released together.
        const char go[2] = {'g', 'g'};
        ASSERT_EQ(::write(adelante[1], go, 2), 2);
        for (pid_t hijo : hijos) {
            // With -1 the check below fails if waitpid leaves the status unset, because that value
            // does not count as a normal exit.
            int estado = -1;
            ::waitpid(hijo, &estado, 0);
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        }
        for (int fd : {listo[0], listo[1], adelante[0], adelante[1]}) ::close(fd);
        // The children changed the file behind this process, so the preferences are restarted
        // before reading the result.
        RestartPreferences();
        TiendaProductos::SerializarTienda registro;
        ASSERT_TRUE(registro.LeerJson(engine::PlayerPrefs::GetString("Tienda")));
        // Either child may save first, giving [0,1] or [1,0]; sorting makes the comparison
        // independent of who won.
        std::sort(registro.productosComprados.begin(), registro.productosComprados.end());
        EXPECT_EQ(registro.productosComprados, (std::vector<int>{0, 1})) << "round " << ronda;
    }
}
