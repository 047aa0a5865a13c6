#pragma once
// Main controller of the elimination race: sets the level up, places the 27 runners, lays the course
// ahead of the field up to the goal, moves the view, shows the humans' places, counts eliminations
// and arrivals, decides the end and writes the standings.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "games/common/CadenaTramos.h"
#include "games/common/FinJuego.h"
#include "games/common/GuardaCapas.h"
#include "games/common/Plazas.h"
#include "games/course_races/039_FallChicos/NodoPath.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

class ControlJoystick;

namespace engine {
class AudioSource;
class Camera;
class Text;
}  // namespace engine

namespace N039_FallChicos {

class PlayerFallChicos;

class G039_FallChicos : public engine::Component, public IJuegos {
public:
    static constexpr int kJuegoID = 39;
    static constexpr int kJugadoresTotales = 27;
    static constexpr int kNiveles = 10;

    // The controller of the current scene.
    static inline engine::Ref<G039_FallChicos> instance;

    int jugadoresTotales = kJugadoresTotales;
    // Runners 0 .. jugadoresDevice - 1 are the humans.
    int jugadoresDevice = 1;
    int jugadoresBot = kJugadoresTotales - 1;
    std::vector<engine::Ref<PlayerFallChicos>> arrayJugadores;
    // Humans eliminated, plus humans knocked out in an earlier level of the chain.
    int numeroMuertosDevice = 0;
    int numeroLlegadosDevice = 0;
    int numeroMuertosTotales = 0;
    // Runners across the goal line: the arrival place of the latest one.
    int numeroLlegadosTotales = 0;
    std::vector<float> arrayPuntuacion;
    std::vector<bool> arrayMuertos;
    // By runner: crossed the goal line (each arrival counts once).
    std::vector<bool> arrayLlegados;

    // Scene references.
    engine::TemplateRef prefabJugador;
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::Ref<ControlJoystick> controlJoystick;
    // Section templates; the level table numbers them from 1.
    std::vector<engine::TemplateRef> listaTramos;
    engine::TemplateRef tramoFinalGO;
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<engine::GameObject> mensajePosicionGO;
    engine::Ref<engine::Text> textMensajePosicion;
    std::vector<engine::AudioClipRef> clipsAudio;

    float velocidad = 0;
    // The race is running: runners, moving parts, course and view stand still otherwise.
    bool jugando = false;
    float velocidadCamara = 0;
    float posicionCamara = 0;
    float bordeIzquierdoCamara = 0;
    float bordeDerechoCamara = 0;
    // The course, laid toward -x: its parent of the sections (tramosGO, child 0 the start section),
    // its left end (bordeUltimo) and the left edge of its first section (bordePrimero).
    Comun::CadenaTramos cadena;
    // Level -> sections in course order, as 1-based places in listaTramos.
    std::map<int, std::vector<int>> dicNiveles;
    int indiceTramo = 0;
    // x of the goal line; 0 until the goal section is placed.
    float posicionMeta = 0;
    // The last arrival place that qualifies.
    int posicionDeCorte = 10;
    float posXMaxJugador = 0;
    float posXInicial = 0;
    int nivel = 1;
    int numRewarded = 0;
    // Every waypoint of the sections made so far, in course order.
    ListaNodos nodosPath;
    // x of the most advanced bot on the course.
    float maxPosBots = 0;
    engine::Ref<engine::AudioSource> aSource;

    // Cut per level, from level 1.
    static int CorteDeNivel(int nivel);
    // The level table.
    static std::map<int, std::vector<int>> TablaNiveles();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // A runner was eliminated / crossed the goal line.
    void Morir(int numPlayer);
    void LlegadaMeta(int numPlayer);
    // After a watched rewarded advert (Single): the cut widens by 3 and the race resumes.
    void ContinuarJuego() override;

    void CrearJugadores();
    void ColocarJugadores();
    void Single_FinJuego(bool muerto);
    void FinJuegoDevice(bool todosMuertos);
    void MostrarPosiciones();
    // The runners who have not arrived, most advanced first (equal x: lower number first).
    std::vector<int> OrdenSinLlegar() const;
    // Least x of the shown humans (+infinity when none); updates maxPosBots with the bots' least x.
    float MaxPosXPlayerActivos();
    static engine::Bounds GetMaxBounds(const engine::GameObject& go) { return Comun::CadenaTramos::GetMaxBounds(go); }
    // The level's next section (or the goal) at the course's left end.
    void SpawnTramo();

    bool EsHumano(int numPlayer) const { return plazas_.EsHumano(numPlayer); }
    // Who plays: the humans, the bots filling the field, the level.
    const Comun::Plazas& plazas() const { return plazas_; }
    PlayerFallChicos* Jugador(int numPlayer) const;
    // A human's stick; zero without sticks.
    engine::Vector2 DireccionJugador(int numPlayer) const;

private:
    void CalcularBordesCamara();
    Comun::Plazas plazas_;
    // The collision masks before the race set its own, put back when it goes.
    std::optional<Comun::GuardaCapas> capas_;
    Comun::FinJuego fin_;
    void MostrarCorte();
    void ReproducirClip(size_t indice);
    void ActualizarCamara();
    // Brings an eliminated human back for a continue, at his checkpoint or, when the view has moved
    // past it, at the nearest checkpoint inside the view.
    void TraerAlCampo(PlayerFallChicos& jugador);
    engine::Camera* Camara() const;
};

}  // namespace N039_FallChicos
