#pragma once
// Main controller of the gravity-flip race: up to six robot runners on an endless track whose view
// scrolls right ever faster. Counts down, lays the track ahead, moves the view, times the level in
// Single, counts the deaths and ranks the humans by how far they got in Device.
#include <array>
#include <optional>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "games/common/CadenaTramos.h"
#include "games/common/FinJuego.h"
#include "games/common/GuardaCapas.h"
#include "games/common/Plazas.h"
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

namespace N027_GravityRun {

class PlayerGravity;

class G027_GravityRun : public engine::Component, public IJuegos {
public:
    static constexpr int kJuegoID = 27;
    static constexpr int kMaxJugadores = 6;
    static constexpr float kVelocidadInicial = 3.6f;
    static constexpr float kAumentoVelocidad = 0.12f;
    static constexpr float kIntervaloAumento = 10.f;
    // How far above the bots' drawing order a person's runner is drawn.
    static constexpr int kDelanteHumanos = 10;

    static inline engine::Ref<G027_GravityRun> instance;

    int jugadoresTotales = kMaxJugadores;
    int jugadoresDevice = 1;
    int jugadoresBot = kMaxJugadores - 1;
    engine::TemplateRef prefabJugador;
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::Ref<ControlBotones> controlBotones;
    float velocidadCamara = kVelocidadInicial;
    bool jugando = false;
    std::vector<engine::TemplateRef> listaTramos;
    int tramoMaximo = 1;
    std::array<int, kMaxJugadores> arrayAnimaciones{0, 1, 2, 3, 4, 5};
    std::vector<engine::Ref<PlayerGravity>> arrayJugadores;
    int muertosDispositivo = 0;
    float temporizador = 0;
    float tiempoTotal = 0;
    engine::Ref<engine::Text> txtSegundero1;
    engine::Ref<engine::GameObject> contadorInicialGO;
    engine::Ref<engine::GameObject> panelContadorGO;
    engine::Ref<engine::AudioSource> aSource;
    int numRewarded = 0;
    float bordeIzquierdoCamara = 0;
    float bordeDerechoCamara = 0;
    engine::Ref<engine::GameObject> tramosGO;
    float bordeDerechoPrimero = 0;
    float bordeDerechoUltimo = 0;
    engine::Ref<engine::Camera> cameraMain;

    // Who plays: Single or not, humans, bots and the level (the bots' speed reads them).
    Comun::Plazas plazas;

    // Seconds to survive at a Single level; the view's starting speed at a Single level.
    static float TiempoNivel(int nivel) { return 25.f + 5.f * float(nivel); }
    static float VelocidadNivel(int nivel) { return kVelocidadInicial + 0.1f * float(nivel - 1); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void JugadorMuerto(PlayerGravity& player);
    void ContinuarJuego() override;

    void CrearJugadores();
    void ColocarJugadores();
    void Single_FinJuego(bool muerto);
    void FinJuego();
    void OrdenarJugadores();

    // The track chain.
    static engine::Bounds GetMaxBounds(const engine::GameObject& g) { return Comun::CadenaTramos::GetMaxBounds(g); }
    void ColocarTramo(engine::GameObject& go);
    void SpawnTramo();
    void DestruirTramo();
    float MaxPosXPlayerActivos() const;

    PlayerGravity* Jugador(int numPlayer) const;
    bool EsHumano(int numPlayer) const { return plazas.EsHumano(numPlayer); }
    bool single() const { return plazas.single; }
    int nivel() const { return plazas.nivel; }
    // Whole seconds left to survive, rounded up.
    int SegundosRestantes() const;

private:
    engine::Routine CuentaAtras();
    engine::Routine AumentoVelocidad();
    void CalcularBordesCamara();
    engine::Camera* Camara() const;
    // The shared chain steps, loaded with the controller's fields; GuardarCadena writes the edges back.
    Comun::CadenaTramos& Cadena();
    void GuardarCadena();
    Comun::CadenaTramos cadena_;
    Comun::FinJuego fin_;
    // The collision matrix as it was before the race set its own.
    std::optional<Comun::GuardaCapas> capas_;
};

}  // namespace N027_GravityRun
