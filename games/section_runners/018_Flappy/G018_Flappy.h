#pragma once
// Main controller of the pipe game: up to six flappers in a row near the left edge of a fixed screen,
// pairs of pipes coming from the right with a gap that wanders from pair to pair. Single: survive the
// level's countdown, with one rewarded continue. Device: the pipes tighten every ten seconds and the
// humans are ranked by the order they died, the survivor first.
#include <array>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/FinJuego.h"
#include "games/common/Plazas.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

class ControlBotones;

namespace engine {
class Text;
}

namespace N018_Flappy {

class JugadorFlappy;

class G018_Flappy : public engine::Component, public IJuegos {
public:
    static constexpr int kJuegoID = 18;
    static constexpr int kMaxJugadores = 6;
    static constexpr float kGravedadJugador = 2;
    static constexpr float kPasoDistancia = 0.13f;
    static constexpr float kPasoHueco = 0.08f;
    // The Device difficulty stops where the hardest Single level stands: a pair every 1.55 s, gaps of
    // 1.84. Below that the pairs would crowd into one frame and the gaps close.
    static constexpr float kDistanciaMinima = 1.55f;
    static constexpr float kHuecoMinimoLimite = 1.84f;

    static inline engine::Ref<G018_Flappy> instance;

    engine::Ref<ControlBotones> controlBotones;
    int jugadoresTotales = kMaxJugadores;
    int jugadoresDispositivo = 1;
    int jugadoresBots = kMaxJugadores - 1;
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::TemplateRef plantillaJugador;
    float bordeDerecho = 0;
    float bordeIzquierdo = 0;
    // Centre height of the newest pair's gap: the state of the gaps' random walk.
    float posicionAnterior = 0;
    engine::Ref<engine::GameObject> tuberiasGO;
    engine::TemplateRef plantillaTuberia;
    float proximaTuberia = 0;
    float distanciaTuberias = 3;
    float huecoMinimo = 3;
    float frecuenciaDificultad = 10;
    float timerDificultad = 0;
    std::array<bool, kMaxJugadores> arrayMuertos{};
    int muertosDispositivo = 0;
    bool muerto = false;
    bool pararContador = false;
    bool jugando = false;
    float temporizador = 0;
    float tiempoTotal = 0;
    engine::Ref<engine::Text> txtSegundero1;
    int numRewarded = 0;

    // Who plays: Single or not, humans, bots and the level.
    Comun::Plazas plazas;

    // A Single level's seconds to survive, seconds between pairs and gap.
    static float TiempoNivel(int nivel) { return 35.f + 5.f * float(nivel - 1); }
    static float DistanciaNivel(int nivel) { return 3.f - 1.5f * float(nivel - 1) / 30.f; }
    static float HuecoNivel(int nivel) { return 3.f - 1.2f * float(nivel - 1) / 30.f; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A player touched a pipe or the ground (not blinking).
    void Morir(engine::GameObject& jugador);
    void FinJuegoSingle(bool muerto);
    void TerminarJuegoSingle();
    void ContinuarJuego() override;

    void CrearJugadores();
    void ColocarJugadores();
    void ActualizarDificultad();
    void SpawnTuberia();

    JugadorFlappy* Jugador(int numPlayer) const;
    bool single() const { return plazas.single; }
    // Whole seconds left of the Single countdown, rounded up.
    int SegundosRestantes() const;
    // The Device game has ended (its menu is open).
    bool terminado() const { return fin_.terminado(); }

private:
    void FinJuegoDevice();
    std::vector<engine::Ref<JugadorFlappy>> arrayJugadores;
    // Device: the humans in the order they died, each with the real time of his death.
    std::vector<Comun::Puntuacion> muertes_;
    Comun::FinJuego fin_;
};

}  // namespace N018_Flappy
