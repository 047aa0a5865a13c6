// The player hears about the saved data on the start screen, once: a file set aside (and where it
// was kept), or a folder where nothing can be saved (and the shop still works in memory).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/screens/AvisosGuardado.h"
#include "shell/shop/DatosTienda.h"
#include "tests/shell/support/ShellFixture.h"

namespace {
// Checks that trouble with the saved data is told on the start screen, and told only once. Each
// test damages the storage before the program starts, reads the notice through Avisos(), lets it
// run out, and then gives it a chance to come back.
class AvisosGuardadoTest : public shell_test::ShellFixture {
protected:
    shell::AvisosGuardado& Avisos() { return *engine::Engine::FindObjectOfType<shell::AvisosGuardado>(); }
    // Searches by the start of the name, since the rest of it is not fixed. Returns an empty
    // string if no file was set aside.
    std::string Aparte() const {
        for (const auto& entrada : std::filesystem::directory_iterator(engine::DataFolders::data()))
            if (entrada.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) return entrada.path().string();
        return {};
    }
};
}  // namespace

TEST_F(AvisosGuardadoTest, ASetAsideFileIsToldOnTheStartScreenOnceWithWhereItWasKept) {
    std::filesystem::create_directories(engine::DataFolders::data());
    // The outer closing brace is missing, so the file cannot be parsed. It must be there before
    // Arrancar, which reads it.
    std::ofstream(engine::PlayerPrefs::FilePath()) << "{\"Juego39\": \"{\\\"nivelesSingleAcabados\\\":3}\"";
    Arrancar();
    const std::string aparte = Aparte();
    ASSERT_FALSE(aparte.empty());
    std::string mostrado = Avisos().mostrado();
    // A long path may be broken over several lines in the notice, so the breaks are taken out
    // before searching for it.
    mostrado.erase(std::remove(mostrado.begin(), mostrado.end(), '\n'), mostrado.end());
    EXPECT_NE(mostrado.find(aparte), std::string::npos) << mostrado;
    EXPECT_TRUE(Visible(shell::AvisosGuardado::kNombreLienzo));

    StepSeconds(shell::AvisosGuardado::kSegundos + 0.5f);
    EXPECT_EQ(Avisos().mostrado(), "");
    EXPECT_FALSE(Visible(shell::AvisosGuardado::kNombreLienzo));
    Abrir("Juegos");
    Abrir("Inicio");
    EXPECT_EQ(Avisos().mostrado(), "");
}

TEST_F(AvisosGuardadoTest, AFolderWhereNothingCanBeSavedIsToldOnceAndThePlayGoesOn) {
    const std::filesystem::path archivo = dataFolder / "not-a-folder";
    std::filesystem::create_directories(dataFolder);
    std::ofstream(archivo) << "x";
    // An ordinary file stands where the data folder should be, so no file can be created beneath
    // it. The preferences are restarted to take up the new place.
    engine::DataFolders::SetData(archivo);
    RestartPreferences();
    Arrancar();
    // Nothing has been saved yet, so there is no failure to tell.
    EXPECT_EQ(Avisos().mostrado(), "");

    TiendaProductos::DatosTienda tienda;
    EXPECT_EQ(tienda.ClickProducto("0"), TiendaProductos::DatosTienda::ResultadoClick::RecargarPanel);
    // The purchase counts in memory although it could not be written.
    EXPECT_TRUE(tienda.EstaComprado(0));
    StepFrames(1);
    EXPECT_NE(Avisos().mostrado().find("not-a-folder"), std::string::npos) << Avisos().mostrado();
    StepSeconds(shell::AvisosGuardado::kSegundos + 0.5f);
    // This second purchase meets the same unusable folder, but the player has already been told.
    EXPECT_EQ(tienda.ClickProducto("1"), TiendaProductos::DatosTienda::ResultadoClick::RecargarPanel);
    StepFrames(1);
    EXPECT_EQ(Avisos().mostrado(), "");
}
