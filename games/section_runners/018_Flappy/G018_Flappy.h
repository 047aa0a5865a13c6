#pragma once
// Main controller of the pipe game: up to six flappers in a row near the left edge of a fixed screen,
// pairs of pipes coming from the right with a gap that wanders from pair to pair. Single: survive the
// level's countdown, with one rewarded continue. Device: the pipes tighten every ten seconds and the
// humans are ranked by the order they died, the survivor first.
#include <optional>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace N018_Flappy {

class JugadorFlappy;

class G018_Flappy : public Comun::Juego<G018_Flappy> {
public:
    static constexpr int kJuegoID = 18;
    static constexpr int kMaxJugadores = 6;
    static constexpr float kGravedadJugador = 2;
    // Heavy enough that one flap lifts a flapper about 0.5: well inside the 1.14 of room the narrowest
    // gap leaves him.
    static constexpr float kMasaJugador = 1.6f;
    static constexpr float kPasoDistancia = 0.13f;
    static constexpr float kPasoHueco = 0.08f;
    // The Device difficulty stops where the hardest Single level stands: a pair every 1.55 s, gaps of
    // 1.84. Below that the pairs would crowd into one frame and the gaps close.
    static constexpr float kDistanciaMinima = 1.55f;
    static constexpr float kHuecoMinimoLimite = 1.84f;

    static inline engine::Ref<G018_Flappy> instance;

    // Centre height of the newest pair's gap: the state of the gaps' random walk.
    float posicionAnterior = 0;
    engine::Ref<engine::GameObject> tuberiasGO;
    engine::TemplateRef plantillaTuberia;
    float proximaTuberia = 0;
    float distanciaTuberias = 3;
    float huecoMinimo = 3;
    float frecuenciaDificultad = 10;
    float timerDificultad = 0;
    // Player 0 fell in Single: the level ends as a loss two seconds later, the clock stands still.
    bool pararContador = false;

    // A Single level's seconds to survive, seconds between pairs and gap.
    static float TiempoNivel(int nivel) { return 35.f + 5.f * float(nivel - 1); }
    static float DistanciaNivel(int nivel) { return 3.f - 1.5f * float(nivel - 1) / 30.f; }
    static float HuecoNivel(int nivel) { return 3.f - 1.2f * float(nivel - 1) / 30.f; }

    const Comun::FichaJuego& Ficha() const override;

    // A player touched a pipe or the ground (not blinking).
    void Morir(engine::GameObject& jugador);
    void ActualizarDificultad();
    void SpawnTuberia();

    JugadorFlappy* Pajaro(int numPlayer) const;
    // Whole seconds left of the Single countdown, rounded up.
    int SegundosRestantes() const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void FinTiempo() override;
    // Device ends with one human left of several, or the only one gone.
    bool DebeTerminar() const override;
    // Single ends only by player 0's fall (two seconds on) or the clock.
    std::optional<bool> ResultadoSingle(int) const override { return std::nullopt; }
    void EscribirPosicionesFin() override;
    void AlContinuar() override;

private:
    void ColocarJugadores();
    void PararTodos();
    void PerderSingle() { FinSingle(true); }
    float tiempoParado_ = 0;
};

}  // namespace N018_Flappy
