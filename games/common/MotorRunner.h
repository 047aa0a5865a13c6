#pragma once
// The runner engine: a side-on race of human players along a track laid from a per-level row of
// section templates and closed by a goal section. It creates and spaces the players, spawns and
// drops sections, sends clouds, follows the leader with the view, counts deaths and arrivals and
// ends a Single level or a Device game. A game's controller derives from it and states what differs:
// JuegoID and TablaNiveles, GirarNegativos (negative entries turned over), SeparacionJugadores,
// ConNubes, TrasCrear (after the arrays are made), AntesDeContar (before a death or arrival counts),
// ActualizarCamara (its own view), ContinuarJuego; its players derive from JugadorRunner.
#include <map>
#include <optional>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "games/common/CadenaTramos.h"
#include "games/common/FinJuego.h"
#include "games/common/Plazas.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

class ControlBotones;
class VariablesGlobales;

namespace engine {
class Camera;
}

namespace Comun {

class JugadorRunner;
class PoolDinamico;

class MotorRunner : public engine::Component, public IJuegos {
public:
    static constexpr float kMargenSpawn = 10;
    static constexpr float kMargenDestruir = 20;

    // The scene's runner engine: the controller its players and track pieces read.
    static inline engine::Ref<MotorRunner> actual;

    // Players in play; always the human players.
    int jugadoresTotales = 0;
    int jugadoresDevice = 0;
    std::vector<engine::Ref<JugadorRunner>> arrayJugadores;
    // Dead humans; a seat left out of the Device level chain counts as dead from the start.
    int numeroMuertosDevice = 0;
    int numeroLlegadosDevice = 0;
    // Score by player number; 0 until he dies or arrives.
    std::vector<float> arrayPuntuacion;
    std::vector<bool> arrayMuertos;
    std::vector<bool> arrayLlegados;

    // Scene references.
    engine::TemplateRef prefabJugador;
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::Ref<ControlBotones> controlBotones;
    // The section templates; the level rows number them from 1.
    std::vector<engine::TemplateRef> listaTramos;
    engine::TemplateRef tramoFinalGO;
    engine::Ref<engine::GameObject> tramosGO;
    engine::Ref<PoolDinamico> PoolBalas;
    engine::Ref<PoolDinamico> PoolNubes;
    std::vector<engine::Sprite> spriteNubes;
    engine::Ref<engine::Camera> cameraMain;

    // Running speed of the games that move their players by speed.
    float velocidad = 0;
    // Play is running: every piece of the game stands still while it is false.
    bool jugando = false;
    float bordeIzquierdoCamara = 0;
    float bordeDerechoCamara = 0;
    // Level -> sections in course order, as places in listaTramos from 1; a negative entry is the
    // same template, turned over in the games that turn.
    std::map<int, std::vector<int>> dicNiveles;
    int indiceTramo = 0;
    // The goal line, and whether the goal section is placed (the line may lie anywhere).
    float posicionMeta = 0;
    bool metaColocada = false;
    // Largest x of the active players, refreshed while the view follows them.
    float posXMaxJugador = 0;
    // Game time at which the next cloud comes.
    float temporizadorNubes = 0;
    int nivel = 1;
    int numRewarded = 0;
    // The track: chain ends and the chain steps.
    CadenaTramos cadena;

    // What a game built on the engine states of itself.
    virtual int JuegoID() const = 0;
    // 50 rows; by default the table of the bouncing-ball and stacked-heads races.
    virtual std::map<int, std::vector<int>> TablaNiveles() const;
    // Whether a negative entry turns its section over (half a turn about z).
    virtual bool GirarNegativos() const { return false; }
    // How far apart the players stand at the start.
    virtual float SeparacionJugadores() const { return 1.8f; }
    virtual bool ConNubes() const { return true; }
    // Who plays: the humans only, no bots in either mode.
    virtual ReglasPlazas Reglas() const { return {.botsSingle = 0, .plazasDevice = 0}; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // A player reports his death / that he passed his goal line.
    void Morir(int numPlayer);
    void LlegadaMeta(int numPlayer);
    // After a watched rewarded advert in Single: player 0 comes back blinking.
    void ContinuarJuego() override;

    void CrearJugadores();
    void ColocarJugadores();
    // Adds the level's next section, or the goal section after the last one.
    void SpawnTramo();
    float MaxPosXPlayerActivos() const;
    // The player of a number; null for a number out of range or a player gone.
    JugadorRunner* Jugador(int numPlayer) const;
    // Whether a player's button is held; false without buttons.
    bool Pulsado(int numPlayer) const;
    int PosicionBoton(int numPlayer) const;
    bool EsSingle() const;

protected:
    // Hooks for the games built on the engine.
    virtual void TrasCrear() {}
    // Before a death or an arrival is counted (the stacked heads drop their columns).
    virtual void AntesDeContar(int /*numPlayer*/) {}
    // The view after every update; by default 2 behind the leader until the goal line.
    virtual void ActualizarCamara();
    void Single_FinJuego(bool muerto);
    void FinJuegoDevice(bool todosMuertos);
    void CalcularBordesCamara();
    engine::Camera* Camara() const;

    Plazas plazas_;
    FinJuego fin_;

private:
    void LanzarNube();
    bool Contado(int numPlayer) const;
};

// The level table of the bouncing-ball and stacked-heads races.
std::map<int, std::vector<int>> TablaNivelesRunner();

}  // namespace Comun
