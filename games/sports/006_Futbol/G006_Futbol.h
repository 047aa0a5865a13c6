#pragma once
// Main controller of the one-button football: every player guards his own goal on the edge of a
// round field and spins on the spot while his button is up, runs straight while it is held; each
// release reverses the turn. One shared ball; every goal let in counts against its owner, the fewest
// wins. Single: let in fewer than every bot (more bots at higher levels), one rewarded continue.
#include <array>
#include <optional>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

class Marcadores;

namespace engine {
class AudioSource;
}

namespace N006_Futbol {

class G006_Futbol : public Comun::Juego<G006_Futbol> {
public:
    static constexpr int kJuegoID = 6;
    static constexpr int kPorterias = 6;
    static constexpr float kTiempoSingle = 150;
    static constexpr float kTiempoContinuar = 60;
    static constexpr float kDistanciaSaque = 3;
    static constexpr const char* kTagFutbolista = "G006_Futbolista";
    static constexpr const char* kTagPorteria = "G006_Porteria";
    static inline engine::Ref<G006_Futbol> instance;

    const Comun::FichaJuego& Ficha() const override;

    float velocidad = 2.5f;
    float velocidaGiro = 240;
    engine::Ref<engine::GameObject> pelotaGO;
    engine::Ref<engine::GameObject> porteriasGO;
    // What closes the place of each goal while it is hidden (child k for goal k).
    engine::Ref<engine::GameObject> cierresGO;
    std::vector<int> sentidos;
    std::vector<bool> avanzando;
    std::vector<float> IA_arrayTiempos;
    engine::Ref<engine::AudioSource> audioS;
    // The goal of each player.
    std::array<int, kPorterias> transformacion{};
    float IA_velocidadBot = 2.5f;
    engine::Vector2 gizmoPosicionObjetivo{0, 0};
    // The field's edge: figures stay inside it.
    float radioCampo = 3.9f;
    // Every player's board, the bots' too (their goals are on the field), laid out for all of them.
    engine::Ref<Marcadores> marcadoresJugadores;

    // The bots of a Single level and their speed.
    static int BotsSingle(int nivel) { return (nivel - 1) / 4 + 1; }
    static float VelocidadBot(bool single, int nivel) { return single ? 2.5f + 0.15f * float(nivel - 1) : 2.5f; }
    // The seat table: player i's goal for a count of players (any other count: all 0).
    static std::array<int, kPorterias> Transformaciones(int numPorterias);
    // The player who guards a goal, or none (an unused goal).
    std::optional<int> DuenioPorteria(int porteria) const;

    void SaqueDeCentro();
    void Gol(int i);
    void Girar(int i);
    void IA_Update(int i);
    int Goles(int n) const { return int(Puntos(n)); }
    engine::GameObject* Porteria(int k) const;

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void FinTiempo() override;

private:
    void ConfigurarTransformaciones(int numPorterias);
    void ColocarJugadores();
    void Avanzar(int i, float rapidez);
    void Parar(int i);
    void Arrancar(int i);
    void EscribirMarcador(int n);
    mutable std::optional<Comun::FichaJuego> ficha_;
};

}  // namespace N006_Futbol
