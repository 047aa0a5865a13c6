// Every catalogue row whose scene the program registers, run as the program runs it: in each mode the
// row offers a headless run ends by itself with the standings line, the same seed gives the same line,
// nothing is logged as a warning, and a player count outside the row is refused. Every game scene the
// registry names must be a catalogue row's scene, so a misspelt registry line fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "app/SceneRegistry.h"
#include "framework/catalog/Juegos.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Ten minutes of game time: far more than any game with bots or a clock needs.
constexpr int kFrames = 60 * 600;
constexpr unsigned kSeed = 7;

// (scene, mode) runs that wait for people: no bot and no clock decides them, so they never end alone.
const std::set<std::pair<std::string, std::string>> kEsperanPersonas = {
    // Humans who never step into the traffic never cross, and the bots do not end a Device race.
    {"G011_Autopista", "device"},
    // Ships that are never fired, and a board nobody turns over.
    {"G000_Disparos", "device"},
    {"G005_Memory", "device"},
    // Letters nobody guesses.
    {"G012_Ahorcado", "single"},
    {"G012_Ahorcado", "device"},
    {"G012_Ahorcado", "wifi"},
    // Pieces nobody drags onto the board, and blocks nobody launches at the stack.
    {"G015_Bloques", "single"},
    {"G015_Bloques", "device"},
    {"G028_BlockStack", "single"},
    {"G028_BlockStack", "device"},
    // A race nobody taps.
    {"G001_Carrera", "device"},
    // Nobody grabbing the coins, and cars nobody drives.
    {"G008_Coger", "device"},
    {"G009_Circuito", "device"},
    // Prototypes with no goal, point, clock or end.
    {"020_Voleibol", "single"},
    {"020_Voleibol", "device"},
    {"G033_Cabezudos", "single"},
    {"G033_Cabezudos", "device"},
    // A throwing toy with no players, score or end: only the player leaves it.
    {"G030_Baloncesto", "single"},
    {"G030_Baloncesto", "device"},
    // Two boards that squads are placed on, and no battle, score or end after it.
    {"G037_CampoBatalla", "single"},
    {"G037_CampoBatalla", "device"},
    // Single has no clock, and a level-1 bot seldom hits an archer who stands still.
    {"G025_Arqueros", "single"},
    // Two sides nobody plays: no attacker is ever sent across the board.
    {"G031_AtaqueDefensa", "device"},
    // A flight with no score, clock or end.
    {"G022_Aviones", "single"},
    {"G022_Aviones", "device"},
    // Single has no end, and a fighter lasts ten thousand hits.
    {"G040_LuchaPlataformas", "single"},
    {"G040_LuchaPlataformas", "device"},
    // Six people's ships that nobody steers seldom line up with one another, and no bot flies.
    {"G043_DueloNaves", "device"},
    // Names nobody spells.
    {"G036_AdivinarPersonaje", "single"},
    {"G036_AdivinarPersonaje", "device"},
    // Rings nobody steers never leave the pool, and there are no bots.
    {"G002_Flotadores", "device"},
};

struct Corrida {
    std::string escena;
    std::string modo;
    std::vector<std::string> argumentos;
    std::string salida;
    std::string errores;
    int estado = -1;
    // The run before it with the same seed, for the second of a pair.
    int pareja = -1;
};

std::string Leer(const std::string& ruta) {
    std::ifstream in(ruta);
    std::stringstream texto;
    texto << in.rdbuf();
    return texto.str();
}

std::string Temporal(const std::string& nombre) {
    return (std::filesystem::temp_directory_path() / ("partygames-table-" + std::to_string(::getpid()) + "-" + nombre))
        .string();
}

// Runs the program in a child process with its output in files; several at once.
void CorrerTodas(std::vector<Corrida>& corridas) {
    const size_t aLaVez = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    size_t siguiente = 0;
    std::map<pid_t, size_t> vivos;
    while (siguiente < corridas.size() || !vivos.empty()) {
        while (siguiente < corridas.size() && vivos.size() < aLaVez) {
            const size_t k = siguiente++;
            const std::string salida = Temporal(std::to_string(k) + ".out");
            const std::string errores = Temporal(std::to_string(k) + ".err");
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t hijo = ::fork();
            if (hijo == 0) {
                std::freopen(salida.c_str(), "w", stdout);
                std::freopen(errores.c_str(), "w", stderr);
                std::vector<std::string> argumentos = corridas[k].argumentos;
                argumentos.insert(argumentos.begin(), "partygames");
                std::vector<char*> argv;
                for (auto& a : argumentos) argv.push_back(a.data());
                const int estado = app::Run(int(argv.size()), argv.data());
                std::fflush(stdout);
                std::fflush(stderr);
                std::_Exit(estado);
            }
            vivos[hijo] = k;
        }
        int estado = 0;
        const pid_t hijo = ::wait(&estado);
        if (hijo < 0) break;
        const size_t k = vivos[hijo];
        vivos.erase(hijo);
        Corrida& c = corridas[k];
        c.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        c.salida = Leer(Temporal(std::to_string(k) + ".out"));
        c.errores = Leer(Temporal(std::to_string(k) + ".err"));
        std::filesystem::remove(Temporal(std::to_string(k) + ".out"));
        std::filesystem::remove(Temporal(std::to_string(k) + ".err"));
    }
}

// The game scenes the program registers: "G" or digits, three digits, an underscore.
std::vector<std::string> EscenasDeJuego() {
    app::RegisterScenes();
    std::vector<std::string> escenas;
    const std::regex juego("^G?[0-9]{3}_.+");
    for (const std::string& nombre : engine::SceneManager::RegisteredNames())
        if (std::regex_match(nombre, juego)) escenas.push_back(nombre);
    return escenas;
}

class CatalogueTable : public testing::Test {
protected:
    void SetUp() override {
        datos_ = Temporal("data");
        engine::DataFolders::SetData(datos_);
        engine::PlayerPrefs::Unload();
    }
    void TearDown() override {
        engine::PlayerPrefs::Unload();
        std::filesystem::remove_all(datos_);
    }
    std::vector<std::string> Base(const std::string& escena) const {
        return {"--headless", "--scene", escena, "--seed", std::to_string(kSeed), "--frames", std::to_string(kFrames),
                "--data-dir", datos_};
    }
    Corrida Nueva(const std::string& escena, const std::string& modo) const {
        Corrida c;
        c.escena = escena;
        c.modo = modo;
        c.argumentos = Base(escena);
        return c;
    }
    std::string datos_;
};

TEST_F(CatalogueTable, EveryRegisteredGameSceneIsACatalogueRow) {
    const Juegos catalogo;
    std::set<std::string> filas;
    for (const Juego& fila : catalogo.Todos()) filas.insert(fila.escenaJuego);
    for (const std::string& escena : EscenasDeJuego())
        EXPECT_TRUE(filas.count(escena)) << "the registry names a game scene no catalogue row has: " << escena;
}

TEST_F(CatalogueTable, EveryRegisteredRowPlaysEachOfItsModesToTheSameEnd) {
    const Juegos catalogo;
    const std::vector<std::string> registradas = EscenasDeJuego();
    std::vector<Corrida> corridas;
    for (const Juego& fila : catalogo.Todos()) {
        if (std::find(registradas.begin(), registradas.end(), fila.escenaJuego) == registradas.end()) continue;
        auto anadir = [&](const std::string& modo, std::vector<std::string> extra) {
            for (int vez = 0; vez < 2; ++vez) {
                Corrida c = Nueva(fila.escenaJuego, modo);
                if (vez == 1) c.pareja = int(corridas.size()) - 1;
                c.argumentos.insert(c.argumentos.end(), {"--mode", modo});
                c.argumentos.insert(c.argumentos.end(), extra.begin(), extra.end());
                corridas.push_back(std::move(c));
            }
        };
        if (fila.minJugadores <= 1) anadir("single", {"--level", "1"});
        if (fila.maxJugadores > 1) {
            const int jugadores = std::min(fila.maxJugadores, 6);
            const int bots = std::clamp(6 - jugadores, 0, fila.maxBotsDevice);
            anadir("device", {"--players", std::to_string(jugadores), "--bots", std::to_string(bots)});
        }
        if (fila.maxJugadoresWifi > 0) anadir("wifi", {"--players", std::to_string(std::max(fila.minJugadores, 1))});
        // A player count outside the row is refused.
        Corrida fuera = Nueva(fila.escenaJuego, "refused");
        fuera.argumentos.insert(fuera.argumentos.end(),
                                {"--mode", "device", "--players", std::to_string(fila.maxJugadores + 1)});
        corridas.push_back(std::move(fuera));
    }
    ASSERT_FALSE(corridas.empty());
    CorrerTodas(corridas);

    for (const Corrida& c : corridas) {
        const std::string que = c.escena + " " + c.modo;
        if (c.modo == "refused") {
            EXPECT_EQ(c.estado, 2) << que << ": a player count outside the row runs";
            continue;
        }
        EXPECT_EQ(c.estado, 0) << que << "\n" << c.errores;
        EXPECT_EQ(c.errores.find("warning"), std::string::npos) << que << " logs a warning:\n" << c.errores;
        EXPECT_EQ(c.errores.find("error"), std::string::npos) << que << " logs an error:\n" << c.errores;
        const bool espera = kEsperanPersonas.count({c.escena, c.modo}) > 0;
        if (!espera) {
            EXPECT_NE(c.salida.find("\"standings\""), std::string::npos) << que << " does not end by itself";
        }
        // Runs come in pairs with the same seed.
        if (c.pareja >= 0) {
            EXPECT_EQ(corridas[size_t(c.pareja)].salida, c.salida) << que << ": the same seed gives another line";
        }
    }
}

}  // namespace
