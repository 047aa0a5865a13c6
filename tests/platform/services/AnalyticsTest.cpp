/*
 * Exercises the static Analytics service and its default provider, which appends events to
 * analytics.jsonl in the data folder, one JSON object to a line. Events enter through
 * Analytics::CustomEvent and go to whichever provider is set; the tests then read the file, a
 * recording provider or the captured log. The failures provoked here must end as log messages and
 * never reach the caller. The data folder and the provider are shared by the process, so the
 * fixture sets both before a test and puts them back after it.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/DataFolders.h"

namespace {
// Each test writes into a data folder of its own and leaves the default provider behind.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (std::filesystem::temp_directory_path() / "pg_analytics_XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so the name is usable only after
        // this call and the string cannot be const.
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        carpeta = plantilla;
        engine::DataFolders::SetData(carpeta);
        engine::Analytics::ResetProvider();
    }
    void TearDown() override {
        engine::Analytics::ResetProvider();
        engine::DataFolders::ResetToDefaults();
        std::error_code error;
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::filesystem::remove_all(carpeta, error);
    }
    // A file that does not exist gives an empty list, because the stream fails to open and the
    // loop never runs; one test uses this to show that nothing was written.
    std::vector<std::string> Lineas() const {
        std::ifstream in(carpeta / "analytics.jsonl");
        std::vector<std::string> lineas;
        for (std::string linea; std::getline(in, linea);) lineas.push_back(linea);
        return lineas;
    }

    std::filesystem::path carpeta;
    engine::LogCapture log;
};

class Falla : public engine::AnalyticsProvider {
public:
    void CustomEvent(const engine::AnalyticsEvent&) override { throw std::runtime_error("service down"); }
};
}  // namespace

TEST_F(AnalyticsTest, ByDefaultEventsAreAppendedToTheDataFolderOneLineEach) {
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Device", {}}.Add("Juego", "G039_FallChicos").Add("NumeroJugadores", 4));
    engine::Analytics::CustomEvent("Juego-Single", {{"Juego", std::string("G042_JetPack")}, {"Nivel", 7}});
    EXPECT_EQ(engine::LocalAnalytics::FilePath(), carpeta / "analytics.jsonl");

    const auto lineas = Lineas();
    ASSERT_EQ(lineas.size(), 2u);
    // The prefix stops where the time begins, since the clock's value cannot be predicted.
    // Comparing text rather than parsed JSON also fixes the order of the keys.
    const std::string prefijo = R"({"event":"Juego-Device","parameters":{"Juego":"G039_FallChicos","NumeroJugadores":4},"time":")";
    EXPECT_EQ(lineas[0].substr(0, prefijo.size()), prefijo);
    const auto segunda = nlohmann::json::parse(lineas[1]);
    EXPECT_EQ(segunda["event"], "Juego-Single");
    EXPECT_EQ(segunda["parameters"]["Nivel"], 7);
    EXPECT_TRUE(segunda["time"].get<std::string>().ends_with("Z"));
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndTextIsEscaped) {
    // The names are deliberately not alphabetical: a JSON object that sorts its keys would write
    // alfa, medio, zeta. The text holds a real quote and a real line break, which unescaped would
    // split the event over two lines.
    const engine::AnalyticsEvent evento =
        engine::AnalyticsEvent{"E", {}}.Add("zeta", 1).Add("alfa", "com\"illa\nsalto").Add("medio", -3);
    EXPECT_EQ(engine::LocalAnalytics::Line(evento, "T"),
              R"({"event":"E","parameters":{"zeta":1,"alfa":"com\"illa\nsalto","medio":-3},"time":"T"})");
    // Text that is not UTF-8 is written with replacement characters instead of failing.
    const std::string roto = engine::LocalAnalytics::Line(engine::AnalyticsEvent{"E", {}}.Add("x", "\xff\xfe"), "T");
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann's default dump throws on such
    // text. Only validity is checked here, not which replacement is written.
    EXPECT_TRUE(nlohmann::json::accept(roto));
}

TEST_F(AnalyticsTest, AnUnwritableFolderIsLoggedAndTheCallerGoesOn) {
    const auto archivo = carpeta / "ocupado";
    std::ofstream(archivo) << "x";
    // The parent of this folder is a regular file, so it cannot be created whatever rights the
    // user has, root included.
    engine::DataFolders::SetData(archivo / "sub");
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Device", {}});
    EXPECT_TRUE(log.Contains("could not be written"));
}

TEST_F(AnalyticsTest, ProvidersCanBeSwappedRecordedOrSwitchedOff) {
    auto grabadora = std::make_shared<engine::RecordingAnalytics>();
    engine::Analytics::SetProvider(grabadora);
    EXPECT_EQ(engine::Analytics::provider(), grabadora);
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"A", {}}.Add("n", 1));
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"B", {}});
    ASSERT_EQ(grabadora->events().size(), 2u);
    EXPECT_EQ(grabadora->events()[0], (engine::AnalyticsEvent{"A", {{"n", 1}}}));
    EXPECT_EQ(grabadora->events()[1].name, "B");

    engine::Analytics::SetProvider(nullptr);
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"C", {}});
    EXPECT_EQ(grabadora->events().size(), 2u);
    // Switching analytics off must not fall back to the local file, so the folder is still without
    // events.
    EXPECT_TRUE(Lineas().empty());
}

TEST_F(AnalyticsTest, AFailingProviderIsLoggedAndDoesNotThrow) {
    engine::Analytics::SetProvider(std::make_shared<Falla>());
    EXPECT_NO_THROW(engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Single", {}}));
    EXPECT_TRUE(log.Contains("service down"));
}

// Planted at the file's name: a link elsewhere (its target is never appended to) or a FIFO (never waited
// on). The event is dropped, said once for the run, and the caller goes on.
TEST_F(AnalyticsTest, ALinkOrAFifoAtTheFilesNameIsNeverWrittenThroughAndSaidOnce) {
    const auto archivo = carpeta / "analytics.jsonl";
    const auto otro = carpeta / "someone-elses.txt";
    std::ofstream(otro) << "theirs\n";
    // Each row names a kind of obstacle and holds the function that puts it at the file's name, so
    // one loop can run the same checks on both.
    const struct {
        const char* what;
        std::function<void()> plant;
    } planted[] = {
        {"a link", [&] { std::filesystem::create_symlink(otro, archivo); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(archivo.c_str(), 0600), 0); }},
    };
    for (const auto& p : planted) {
        p.plant();
        // A fresh default provider and an empty log let each obstacle count its own single
        // warning.
        engine::Analytics::ResetProvider();
        log.Clear();
        // Opening a FIFO for writing normally waits until someone reads it, so the first try is
        // made in a child process. If it hangs, the alarm kills the child after ten seconds and
        // WIFEXITED is false, while the test itself goes on. The child leaves through _exit so
        // that it does not run the parent's test cleanup.
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(10);
            engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Single", {}});
            ::_exit(0);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << p.what << " blocked the event";
        engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Single", {}});
        engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Device", {}});
        // The child logs into its own copy of memory, so this counts the two events sent by the
        // parent: two dropped, one warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << p.what;
        std::ifstream in(otro);
        std::string texto((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(texto, "theirs\n") << p.what;
        // Frees the name for the next obstacle. For a link this removes the link itself and leaves
        // its target alone.
        std::filesystem::remove(archivo);
    }
}
