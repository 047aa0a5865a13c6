#pragma once
// Main controller of the gravity-flip race: up to six robot runners on an endless track whose view
// scrolls right ever faster. Counts down, lays the track ahead, moves the view, times the level in
// Single, counts the deaths and ranks the humans by how far they got in Device.
#include <array>
#include <optional>
#include <vector>

#include "games/common/CadenaTramos.h"
#include "games/common/JuegoBase.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace N027_GravityRun {

class PlayerGravity;

class G027_GravityRun : public Comun::Juego<G027_GravityRun> {
public:
    static constexpr int kJuegoID = 27;
    static constexpr int kMaxJugadores = 6;
    static constexpr float kVelocidadInicial = 3.6f;
    static constexpr float kAumentoVelocidad = 0.12f;
    static constexpr float kIntervaloAumento = 10.f;
    // How far above the bots' drawing order a person's runner is drawn.
    static constexpr int kDelanteHumanos = 10;

    static inline engine::Ref<G027_GravityRun> instance;

    const Comun::FichaJuego& Ficha() const override;

    float velocidadCamara = kVelocidadInicial;
    // The track, laid toward +x from its first section (child 0 of its tramosGO).
    Comun::CadenaTramos cadena;
    std::array<int, kMaxJugadores> arrayAnimaciones{0, 1, 2, 3, 4, 5};
    engine::Ref<engine::GameObject> contadorInicialGO;
    engine::Ref<engine::GameObject> panelContadorGO;
    engine::Ref<engine::AudioSource> aSource;

    // Seconds to survive at a Single level; the view's starting speed at a Single level.
    static float TiempoNivel(int nivel) { return 25.f + 5.f * float(nivel); }
    static float VelocidadNivel(int nivel) { return kVelocidadInicial + 0.1f * float(nivel - 1); }

    void FixedUpdate() override;

    void JugadorMuerto(PlayerGravity& player);

    void ColocarJugadores();
    float MaxPosXPlayerActivos() const;

    PlayerGravity* Corredor(int numPlayer) const;
    bool single() const { return EsSingle(); }
    int nivel() const { return plazas().nivel; }
    // Whole seconds left to survive, rounded up.
    int SegundosRestantes() const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void FinTiempo() override;
    bool DebeTerminar() const override;
    std::optional<bool> ResultadoSingle(int eliminado) const override;
    void EscribirPosicionesFin() override;
    void AlContinuar() override;

private:
    engine::Routine CuentaAtras();
    engine::Routine AumentoVelocidad();
};

}  // namespace N027_GravityRun
