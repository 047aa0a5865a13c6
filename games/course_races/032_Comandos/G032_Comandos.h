#pragma once
// Main controller of the zombie street race: up to six soldiers walk toward -x along a street of
// sections full of zombies while the view creeps the same way. Owns the players, the view, the Single
// countdown, the difficulty, the street chain, deaths, the two ends, the continue and the zombie voices.
#include <optional>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "games/common/CadenaTramos.h"
#include "games/common/FinJuego.h"
#include "games/common/GuardaCapas.h"
#include "games/common/Plazas.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

class ControlBotones;

namespace engine {
class AudioSource;
class Camera;
class Text;
}  // namespace engine

namespace Comun {
class PoolDinamico;
}

namespace N032_Comandos {

class PlayerComandos;

class G032_Comandos : public engine::Component, public IJuegos {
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

    int jugadoresTotales = 0;
    int jugadoresDevice = 1;
    int jugadoresBot = 0;
    engine::TemplateRef prefabJugador;
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::TemplateRef prefabEnemigo;
    // The heavier kind, cloned by the sections for every fifth zombie.
    engine::TemplateRef prefabLanzador;
    engine::Ref<engine::GameObject> enemigosGO;
    engine::Ref<ControlBotones> controlBotones;
    float velocidadCamara = kVelocidadCamara;
    int muertosDispositivo = 0;
    // Play is running; the game's handlers stand still otherwise (but the soldiers' walking and the cars).
    bool jugando = false;
    std::vector<engine::Ref<PlayerComandos>> arrayJugadores;
    // Hits by player number: 1 per hit, 5 more per kill.
    std::vector<int> puntuaciones;
    engine::Ref<engine::Camera> cameraMain;
    float bordeIzquierdoCamara = 0;
    float bordeDerechoCamara = 0;
    float temporizador = 0;
    float tiempoTotal = 0;
    engine::Ref<engine::Text> txtSegundero1;
    int numRewarded = 0;
    engine::Ref<Comun::PoolDinamico> poolBalasJugador;
    std::vector<engine::TemplateRef> listaTramos;
    int tramoMaximo = 1;
    float bordeIzquierdoPrimero = 0;
    float bordeIzquierdoUltimo = 0;
    engine::Ref<engine::GameObject> tramosGO;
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

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Morir(int numPlayer);
    void SubirPuntuacion(int numPlayer, int puntuacion);
    void ContinuarJuego() override;

    void CrearJugadores();
    void ColocarJugadores();
    void SpawnTramo();
    void DestruirTramo();
    static engine::Bounds GetMaxBounds(const engine::GameObject& g) { return Comun::CadenaTramos::GetMaxBounds(g); }
    // Least x among the active soldiers; +infinity when none is.
    float MinPosXPlayerActivos() const;
    void Single_FinJuego(bool muerto);
    void Device_FinJuego();

    PlayerComandos* Jugador(int numPlayer) const;
    const Comun::Plazas& plazas() const { return plazas_; }
    // Whole seconds left to survive in Single, rounded up.
    int SegundosRestantes() const;
    engine::Camera* Camara() const;

private:
    engine::Routine SonidosZombies();
    void CalcularBordesCamara();
    Comun::CadenaTramos Cadena() const;
    void GuardarCadena(const Comun::CadenaTramos& cadena);
    void MostrarSegundos(int segundos);

    Comun::Plazas plazas_;
    Comun::FinJuego fin_;
    std::optional<Comun::GuardaCapas> capas_;
};

}  // namespace N032_Comandos
