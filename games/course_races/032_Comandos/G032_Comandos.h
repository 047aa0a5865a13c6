#pragma once
// Main controller of the zombie street race: up to six soldiers walk toward -x along a street of
// sections full of zombies while the view creeps the same way. Its rules: the view, the difficulty,
// the street chain, deaths, the ranking by distance, the continue and the zombie voices.
#include <vector>

#include "games/common/CadenaTramos.h"
#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Comun {
class PoolDinamico;
}

namespace N032_Comandos {

class PlayerComandos;

class G032_Comandos : public Comun::Juego<G032_Comandos> {
public:
    static constexpr int kJuegoID = 32;
    static constexpr int kMaxJugadores = 6;
    static constexpr float kVelocidadCamara = 0.65f;
    // The street grows this far beyond the view's leading edge and drops sections this far behind.
    static constexpr float kMargenSpawn = 10.f;
    static constexpr float kMargenDestruir = 2.f;
    // Zombies this close to soldier 0 go when he comes back after a continue.
    static constexpr float kRadioLimpieza = 6.f;

    static inline engine::Ref<G032_Comandos> instance;

    const Comun::FichaJuego& Ficha() const override;

    // The one zombie template; its kind is a field of the template's Enemigo.
    engine::TemplateRef prefabEnemigo;
    engine::Ref<engine::GameObject> enemigosGO;
    float velocidadCamara = kVelocidadCamara;
    // Hits by player number: 1 per hit, 5 more per kill.
    std::vector<int> puntuaciones;
    engine::Ref<Comun::PoolDinamico> poolBalasJugador;
    // The street, laid toward -x from the starting section (child 0 of its tramosGO).
    Comun::CadenaTramos cadena;
    int nivelDificultad = 1;
    float frecuenciaAumentoNivel = 10.f;
    float temporizadorNivel = 0;
    engine::Ref<engine::AudioSource> audioSZombie;
    engine::Ref<engine::AudioSource> audioSImpacto;
    std::vector<engine::AudioClipRef> clipsZombies;

    // Seconds to survive at a Single level.
    static float TiempoNivel(int nivel) { return 115.f + 5.f * float(nivel); }
    // The starting rows for a number of soldiers, in the order they are handed out.
    static std::vector<float> Filas(int soldados);

    void FixedUpdate() override;

    void Morir(int numPlayer);
    void SubirPuntuacion(int numPlayer, int puntuacion);

    PlayerComandos* Soldado(int numPlayer) const;
    // Least x among the active soldiers; +infinity when none is.
    float MinPosXPlayerActivos() const;
    // Whole seconds left to survive in Single, rounded up.
    int SegundosRestantes() const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    bool DebeTerminar() const override;
    std::optional<bool> ResultadoSingle(int eliminado) const override;
    void EscribirPosicionesFin() override;
    void AlContinuar() override;

private:
    engine::Routine SonidosZombies();
    void ColocarJugadores();
    void ApartarAsientoSingle();
};

}  // namespace N032_Comandos
