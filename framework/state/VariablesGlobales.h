#pragma once
// The run's global state: mode, players, chosen game, levels, colours, per-game options, standings,
// tournament and the physics settings as they were at start-up. Created once, in the first scene,
// on an object of its own; that object survives every scene load and a later copy destroys itself.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/catalog/Juegos.h"
#include "framework/standings/Posiciones.h"
#include "framework/standings/Torneo.h"
#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/TipoJugar.h"
#include "framework/state/TipoPartida.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/physics/Physics2D.h"

class VariablesGlobales : public engine::Component {
public:
    static constexpr int kNumeroColores = 6;
    static constexpr int kMaxJugadores = 16;

    // The live global object.
    static inline engine::Ref<VariablesGlobales> instance;

    // The catalogue, with saved single-player progress; built at creation.
    std::unique_ptr<Juegos> juegos;
    std::array<engine::Color, kNumeroColores> coloresJugadores{};
    int numeroJugadores = 6;
    // Bots asked for in Device mode.
    int numeroBots = 6;
    TipoPartida tipoPartida = TipoPartida::seleccionar;
    TipoJugar tipoJugar = TipoJugar::device;
    int juegoID = 36;
    // Single-player level being played, from 1.
    int nivelSingle = 0;
    // Made by the menus for the current player count (see TorneoActual).
    std::optional<Torneo> torneo;
    // Standings by game id; StartComun puts a fresh one at juegoID.
    std::vector<Posiciones> posicionesFinales;
    // Physics settings remembered at creation.
    float umbralVelocidadRebote = engine::Physics2D::kDefaultVelocityThreshold;
    engine::Vector2 gravedad2DOriginal = engine::Physics2D::kDefaultGravity;
    float defaultContactOffset_Original = engine::Physics2D::kDefaultContactOffset;
    bool sinAnuncios = false;
    // Owned shop items; kept by the shop, none until it loads them.
    std::optional<std::vector<int>> productosComprados;

    // Per-game options (the options screen writes them; times in seconds).
    int G003_TiempoJuego = 60;
    int G004_NivelJuego = 0;
    int G005_NivelJuego = 0;
    int G006_TiempoJuego = 60;
    int G007_TiempoJuego = 60;
    int G008_Coins = 12;
    int G009_Vueltas = 3;
    int G012_NumeroPalabras = 5;
    std::string G012_Idioma = "en";
    int G012_NivelJuego = 1;
    int G013_TiempoJuego = 180;
    int G014_TiempoJuego = 120;
    int G015_NivelJuego = 3;
    int G015_Lineas = 10;
    bool G017_JuegoDia = true;
    int G017_NivelJuego = 3;
    int G019_TiempoJuego = 60;
    int G021_TiempoJuego = 60;
    int G023_TiempoJuego = 60;
    int G024_Rondas = 5;
    int G025_TiempoJuego = 60;
    int G026_TiempoJuego = 120;
    int G028_Multiplicador = 5;
    int G029_TiempoJuego = 120;
    int G034_TiempoJuego = 60;
    int G035_TiempoJuego = 60;
    int G035_EquipacionLocal = 0;
    int G035_EquipacionVisitante = 1;
    int G035_TacticaLocal = 0;
    int G035_TacticaVisitante = 0;
    int G036_RondasTotales = 6;
    int G036_Destapadas = 1;

    std::array<int, 6> Productos_G036_Head{-1, -1, -1, -1, -1, -1};
    // Level of the current Device level chain, from 1.
    int nivelDevice = 0;
    // By player number: still in the Device level chain.
    std::array<bool, kMaxJugadores> jugadoresDeviceActivos{};
    // Mode colours of the start screen: "single", "device", "wifi".
    std::map<std::string, engine::Color> diccionarioColores;
    // Scene the back button loads; empty until a menu screen sets it.
    std::string escenaAtras;
    bool mostradoTarvelo = false;
    // By player number: a person's seat handed to the game's own bot for the rest of the run (a
    // scripted run's {"bot": N}). The player stays a person in the standings; the game steers him.
    std::array<bool, kMaxJugadores> asientosAlBot{};
    // The scene of the running game when it has no bot to take a handed seat; empty otherwise.
    std::string juegoSinBot;

    // Creation: registration (or self-destruction of a copy), then the defaults.
    void Awake() override;

    // Brings the level numbers into range for the game whose id is in juegoID.
    void AwakeComun();
    // Opens one game: fresh standings, the advert wrapper's count, the start event.
    void StartComun();
    void FinalComun() {}
    // Ends one level of a Device chain with these winners (0-15); true when the chain is complete.
    bool SubirNivel(const std::vector<int>& ganadores);
    // Every player back in the level chain.
    void ActivarJugadoresDevice();
    // "Rewarded-Single" with "Juego" and "Nivel".
    void Analytics_Rewarded();
    // "Rewarded-Device" with "Juego" and "NumeroJugadores".
    void Analytics_Device_Rewarded();
    // Debug: every single-player game counts as finished, in memory only.
    void DebugCompletarNivelesSingle();

    // Hands a seat (0-15) to the game's bot; false for a number outside the seats.
    bool EntregarAsientoAlBot(int asiento);
    bool AsientoAlBot(int asiento) const {
        return asiento >= 0 && asiento < kMaxJugadores && asientosAlBot[size_t(asiento)];
    }

    // Puts the physics settings remembered at creation back into the engine.
    void RestaurarAjustesFisica() const;
    // The tournament of the current player count, made anew when missing or of another count.
    Torneo& TorneoActual();
    // The colour of a player; grey for players 6-15 and any other number.
    engine::Color ColorJugador(int jugador) const;
    // Writes the command-line choices as the start and options screens would; false when one
    // was refused (logged, and the first refusal in `motivo`).
    bool AplicarLineaDeComandos(const OpcionesLineaDeComandos& opciones, std::string* motivo = nullptr);

private:
    void CrearGlobales();
};
