// Headless runs: every game end prints one JSON line with the scene, mode, players, frames, game time,
// entry and standings, and then ends the run unless it was told to keep running.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
// Captures standard output around a game end and reads it back as JSON, one value per line. The
// tests open a game, choose the report settings, call a menu entry directly and compare the parsed
// fields with the state of the engine. They also check whether the run was asked to quit, which
// depends on the second report setting.
class InformeFinJuegoTest : public shell_test::ShellFixture {
protected:
    // Cuts the text at line breaks, skips empty lines and parses the rest, so "{}\n\n[]" gives two
    // values. Other output on a line makes the parser throw and the test fail.
    std::vector<nlohmann::json> Lineas(const std::string& salida) {
        std::vector<nlohmann::json> lineas;
        size_t inicio = 0;
        while (inicio < salida.size()) {
            const size_t fin = salida.find('\n', inicio);
            const std::string linea = salida.substr(inicio, fin - inicio);
            if (!linea.empty()) lineas.push_back(nlohmann::json::parse(linea));
            // The last line may have no line break. substr has then already taken the rest, and
            // going on would wrap npos + 1 to 0 and read the text again from the start.
            if (fin == std::string::npos) break;
            inicio = fin + 1;
        }
        return lineas;
    }
};
}  // namespace

TEST_F(InformeFinJuegoTest, AnEndPrintsOneLineAndEndsTheRun) {
    VariablesGlobales& g = AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 3);
    StepFrames(30);
    // Each entry is a player and a score. The order 2, 0, 1 differs from the order of the player
    // numbers, so the check below shows that the standings are printed as listed.
    g.posicionesFinales[2].listaPosiciones = {{2, 12}, {0, 7.5f}, {1, -1}};
    MenuJuegos::SetHeadlessReport(true, false);
    testing::internal::CaptureStdout();
    MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
    const auto lineas = Lineas(testing::internal::GetCapturedStdout());
    ASSERT_EQ(lineas.size(), 1u);
    const auto& l = lineas[0];
    EXPECT_EQ(l["scene"], "G002_Flotadores");
    EXPECT_EQ(l["mode"], "device");
    EXPECT_EQ(l["players"], 3);
    // No frame is stepped between the print and this check, so the counter must match exactly;
    // game time gets a small tolerance for its printed digits.
    EXPECT_EQ(l["frames"], Time::frameCount());
    EXPECT_NEAR(l["gameTime"].get<double>(), Time::time(), 1e-3);
    EXPECT_EQ(l["entry"], "AbrirMenuJuegoFinJuego");
    EXPECT_EQ(l["standings"], nlohmann::json::parse(R"([{"player":2,"score":12},{"player":0,"score":7.5},{"player":1,"score":-1}])"));
    // The members come in the order a reader expects.
    const std::vector<std::string> orden = {"scene", "mode", "players", "frames", "gameTime", "entry", "standings"};
    testing::internal::CaptureStdout();
    // A second end is printed because the order has to be read from the raw text: a parsed
    // nlohmann::json object sorts its keys and loses it.
    MenuJuegos::SetHeadlessReport(true, true);
    MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
    const std::string texto = testing::internal::GetCapturedStdout();
    size_t desde = 0;
    for (const std::string& clave : orden) {
        // Each search starts at the previous key, so a key printed too early is not found and the
        // test stops there.
        const size_t en = texto.find("\"" + clave + "\"", desde);
        ASSERT_NE(en, std::string::npos) << clave;
        desde = en;
    }
    // The request comes from the first end; the second, told to keep running, does not take it
    // back.
    EXPECT_TRUE(SceneManager::quitRequested());
}

TEST_F(InformeFinJuegoTest, KeepRunningPrintsEveryEndAndGoesOn) {
    AbrirJuego("G039_FallChicos", 39, TipoJugar::single);
    MenuJuegos::SetHeadlessReport(true, true);
    testing::internal::CaptureStdout();
    MenuJuegos::Actual()->AbrirMenuRewarded();
    MenuJuegos::Actual()->AbrirMenuFinJuegoSingle(false);
    const auto lineas = Lineas(testing::internal::GetCapturedStdout());
    ASSERT_EQ(lineas.size(), 2u) << "the rewarded entry reports once";
    EXPECT_EQ(lineas[0]["entry"], "AbrirMenuRewarded");
    EXPECT_EQ(lineas[0]["mode"], "single");
    EXPECT_EQ(lineas[1]["entry"], "AbrirMenuFinJuegoSingle(false)");
    // Without standings the member is still there as an empty array, so a reader need not handle a
    // missing one.
    EXPECT_EQ(lineas[1]["standings"], nlohmann::json::array());
    EXPECT_FALSE(SceneManager::quitRequested());
}

// The report is never switched on here, so this also relies on no earlier test's setting being
// carried over.
TEST_F(InformeFinJuegoTest, NothingIsPrintedUnlessAsked) {
    AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    testing::internal::CaptureStdout();
    MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(SceneManager::quitRequested());
}
