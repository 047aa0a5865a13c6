#include "framework/catalog/Juego.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/LimitedJson.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kMiembroGuardado = "nivelesSingleAcabados";

// The stored count, or nothing when the text is not a record of ours. Integers beyond the int
// range are brought to its ends so the later clamp sees them as too high or too low.
std::optional<int64_t> LeerCuenta(const std::string& texto, bool& sinMiembro) {
    sinMiembro = false;
    const std::optional<nlohmann::json> parsed = engine::LimitedJson::Parse(texto);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& leido = *parsed;
    const auto it = leido.find(kMiembroGuardado);
    if (it == leido.end()) {
        sinMiembro = true;
        return std::nullopt;
    }
    if (it->is_number_unsigned()) {
        const uint64_t valor = it->get<uint64_t>();
        return valor > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(valor);
    }
    if (it->is_number_integer()) return it->get<int64_t>();
    return std::nullopt;
}

std::optional<int64_t> CuentaGuardada(const nlohmann::json& valor) {
    bool sinMiembro = false;
    return valor.is_string() ? LeerCuenta(valor.get<std::string>(), sinMiembro) : std::nullopt;
}

// Another copy of the program saved the record meanwhile: a finished count only goes up, so the
// higher of the two is kept.
nlohmann::json CuentaMayor(const nlohmann::json& guardado, const nlohmann::json& mio) {
    const auto suya = CuentaGuardada(guardado);
    const auto mia = CuentaGuardada(mio);
    return suya && mia && *suya > *mia ? guardado : mio;
}
}  // namespace

Juego::Juego(int juegoID, std::string nombreJuego, std::string escenaJuego, int minJugadores, int maxJugadores,
             int nivelesSingle, int nivelesDevice, int maxJugadoresWifi, int maxBotsDevice, bool activado,
             std::string tutorialSingle, std::string tutorialDevice)
    : juegoID(juegoID),
      nombreJuego(std::move(nombreJuego)),
      escenaJuego(std::move(escenaJuego)),
      minJugadores(minJugadores),
      maxJugadores(maxJugadores),
      activado(activado),
      tutorialSingle(std::move(tutorialSingle)),
      tutorialDevice(std::move(tutorialDevice)),
      nivelesSingle(nivelesSingle),
      nivelesDevice(nivelesDevice),
      maxJugadoresWifi(maxJugadoresWifi),
      maxBotsDevice(maxBotsDevice) {}

bool Juego::SubirNivel(int nivelAcabado) {
    if (nivelesSingleAcabados >= nivelAcabado) return nivelAcabado >= nivelesSingle;
    // The level grid offers at most one level past the finished ones, so one more is the level just won.
    nivelesSingleAcabados += 1;
    GuardarJuegoDisco();
    return nivelesSingleAcabados >= nivelesSingle;
}

std::string Juego::NombreEntrada() const { return prefijoGuardado + std::to_string(juegoID); }

std::string Juego::TextoGuardado() const {
    nlohmann::json registro;
    registro[kMiembroGuardado] = nivelesSingleAcabados;
    return registro.dump();
}

void Juego::GuardarJuegoDisco() {
    if (juegoID < 0) {
        engine::Log::Warning("Juego: a record without a catalogue id is not saved");
        return;
    }
    engine::PlayerPrefs::SetMerged(NombreEntrada(), TextoGuardado(), CuentaMayor);
    // Levels another copy finished meanwhile count here too.
    if (const auto guardado = engine::PlayerPrefs::GetJson(NombreEntrada()))
        if (const auto cuenta = CuentaGuardada(*guardado); cuenta && *cuenta > nivelesSingleAcabados)
            nivelesSingleAcabados = int(std::min<int64_t>(*cuenta, nivelesSingle));
}

void Juego::LeerJuegoDisco() {
    const std::string entrada = NombreEntrada();
    if (engine::PlayerPrefs::HasKey(entrada)) {
        bool sinMiembro = false;
        const auto cuenta = LeerCuenta(engine::PlayerPrefs::GetString(entrada), sinMiembro);
        if (cuenta) {
            nivelesSingleAcabados = *cuenta > INT32_MAX ? INT32_MAX : *cuenta < INT32_MIN ? INT32_MIN : int(*cuenta);
        } else if (!sinMiembro) {
            // Left on disk as it is: only a won level writes this entry again.
            engine::Log::Warning("Juego: saved entry " + entrada + " is not a progress record; ignored");
        }
    }
    if (nivelesSingleAcabados > nivelesSingle) nivelesSingleAcabados = nivelesSingle;
    if (nivelesSingleAcabados < 0) nivelesSingleAcabados = 0;
}
