#include "app/SeatScriptActions.h"

#include <cstdint>
#include <string>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"

namespace app {
namespace {
// Read whole before it is narrowed, so a number past the int range cannot wrap onto a seat.
std::string ReadPlayer(const nlohmann::json& value, int& player) {
    constexpr const char* kRange = "a player number is a whole number from 0 to 15";
    if (!value.is_number_integer()) return kRange;
    const bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() < uint64_t(VariablesGlobales::kMaxJugadores)
                                                    : value.get<int64_t>() >= 0 &&
                                                          value.get<int64_t>() < VariablesGlobales::kMaxJugadores;
    if (!inRange) return kRange;
    player = value.get<int>();
    return {};
}

std::string Press(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["press"], player); !problem.empty()) return problem;
    return EntradaAsientos::Pulsar(player);
}

std::string Release(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["release"], player); !problem.empty()) return problem;
    return EntradaAsientos::Soltar(player);
}

std::string Stick(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["stick"], player); !problem.empty()) return problem;
    const auto& dir = step.value("dir", nlohmann::json::array({0, 0}));
    if (!dir.is_array() || dir.size() != 2 || !dir[0].is_number() || !dir[1].is_number())
        return "\"dir\" needs [x, y]";
    return EntradaAsientos::Empujar(player, {dir[0].get<float>(), dir[1].get<float>()});
}
// Hands a person's seat to the game's own bot for the rest of the run.
std::string Bot(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["bot"], player); !problem.empty()) return problem;
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    if (!globales) return "there is no game state to hand a seat to a bot";
    if (!globales->juegoSinBot.empty()) return globales->juegoSinBot + " has no bot to hand a seat to";
    if (!globales->EntregarAsientoAlBot(player)) return "a player number is a whole number from 0 to 15";
    return {};
}
}  // namespace

void AddSeatActions(ScriptRunner& runner) {
    // A seat step waits for the game to lay its players out on the seats (its first frame).
    const auto seatsReady = [] { return EntradaAsientos::AsientosDispuestos(); };
    runner.AddAction("press", Press, ScriptRunner::Problem::Logged, seatsReady);
    runner.AddAction("release", Release, ScriptRunner::Problem::Logged, seatsReady);
    runner.AddAction("stick", Stick, ScriptRunner::Problem::Logged, seatsReady);
    // A game without a bot cannot take a seat: the run stops there.
    runner.AddAction("bot", Bot, ScriptRunner::Problem::Fatal);
}

}  // namespace app
