#pragma once
// The runner engine: the game base's form for a side-on race of human players along a track laid from
// a per-level row of section templates and closed by a goal section. It spaces the players, spawns and
// drops sections, sends clouds, follows the leader with the view and counts deaths and arrivals; the
// base ends the Single level or the Device game. A game derives from Comun::JuegoRunner<itself>, states
// its record with FichaCarrera and what differs: TablaNiveles, GirarNegativos (negative entries turned
// over), SeparacionJugadores, ConNubes, AntesDeContar (before a death or arrival counts),
// ActualizarCamara (its own view); AlDespertar / AlEmpezar overrides call the engine's first. Its
// players derive from JugadorRunner.
#include <map>
#include <vector>

#include "games/common/CadenaTramos.h"
#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace Comun {

class JugadorRunner;
class PoolDinamico;

class MotorRunner : public JuegoBase {
public:
    static constexpr float kMargenSpawn = 10;
    static constexpr float kMargenDestruir = 20;

    // The scene's runner engine: the controller its players and track pieces read.
    static inline engine::Ref<MotorRunner> actual;

    // The record of a runner race: humans only, every human ranked by his score highest first, the
    // Device level chain going on with those who arrived, no bot to hand a seat to.
    static FichaJuego FichaCarrera(int id);

    // The section templates; the level rows number them from 1.
    std::vector<engine::TemplateRef> listaTramos;
    engine::TemplateRef tramoFinalGO;
    engine::Ref<engine::GameObject> tramosGO;
    engine::Ref<PoolDinamico> PoolBalas;
    engine::Ref<PoolDinamico> PoolNubes;
    std::vector<engine::Sprite> spriteNubes;

    // Running speed of the games that move their players by speed.
    float velocidad = 0;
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
    // The track: chain ends and the chain steps.
    CadenaTramos cadena;

    // 50 rows; by default the table of the bouncing-ball and stacked-heads races.
    virtual std::map<int, std::vector<int>> TablaNiveles() const;
    // Whether a negative entry turns its section over (half a turn about z).
    virtual bool GirarNegativos() const { return false; }
    // How far apart the players stand at the start.
    virtual float SeparacionJugadores() const { return 1.8f; }
    virtual bool ConNubes() const { return true; }

    void LateUpdate() override;

    // A player reports his death / that he passed his goal line; each counts once.
    void Morir(int numPlayer);
    void LlegadaMeta(int numPlayer);
    // Players past their goal line, and whether one is.
    int Llegados() const;
    bool Llegado(int numPlayer) const;

    void ColocarJugadores();
    // Adds the level's next section, or the goal section after the last one.
    void SpawnTramo();
    float MaxPosXPlayerActivos() const;
    // The runner player of a seat; null for a number out of range or a player gone.
    JugadorRunner* Corredor(int numPlayer) const;
    // The slot of a player's button; -1 without buttons.
    int PosicionBoton(int numPlayer) const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    // Device ends once every human has died or arrived.
    bool DebeTerminar() const override;
    // Those who arrived go on in the level chain.
    std::vector<int> OrdenSupervivientes() const override;
    // Player 0 comes back blinking.
    void AlContinuar() override;
    bool RegistrarComoInstancia() override { return RegistrarInstancia(actual, this); }
    void SoltarComoInstancia() override { SoltarInstancia(actual, this); }

    // Before a death or an arrival is counted (the stacked heads drop their columns).
    virtual void AntesDeContar(int /*numPlayer*/) {}
    // The view after every update; by default 2 behind the leader until the goal line.
    virtual void ActualizarCamara();

private:
    void LanzarNube();
    bool Contado(int numPlayer) const { return !EnJuego(numPlayer) || Llegado(numPlayer); }
    std::vector<bool> llegados_;
};

// The engine with the game's own scene singleton as well: G::instance names the scene's controller.
template <class G>
class JuegoRunner : public MotorRunner {
protected:
    bool RegistrarComoInstancia() override {
        return RegistrarInstancia(G::instance, static_cast<G*>(this)) && MotorRunner::RegistrarComoInstancia();
    }
    void SoltarComoInstancia() override {
        SoltarInstancia(G::instance, static_cast<const G*>(this));
        MotorRunner::SoltarComoInstancia();
    }
};

// The level table of the bouncing-ball and stacked-heads races.
std::map<int, std::vector<int>> TablaNivelesRunner();

}  // namespace Comun
