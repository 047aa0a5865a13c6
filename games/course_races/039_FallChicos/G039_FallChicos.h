#pragma once
// Main controller of the elimination race: sets the level up, places the 27 runners, lays the course
// ahead of the field up to the goal, moves the view, shows the humans' places, counts eliminations
// and arrivals, decides the end and writes the standings.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "games/common/CadenaTramos.h"
#include "games/common/JuegoBase.h"
#include "games/course_races/039_FallChicos/NodoPath.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace N039_FallChicos {

class PlayerFallChicos;

class G039_FallChicos : public Comun::Juego<G039_FallChicos> {
public:
    static constexpr int kJuegoID = 39;
    static constexpr int kJugadoresTotales = 27;
    static constexpr int kNiveles = 10;

    // The controller of the current scene.
    static inline engine::Ref<G039_FallChicos> instance;

    const Comun::FichaJuego& Ficha() const override;

    // The runners by number (humans first), as the base made them.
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

    // Section templates; the level table numbers them from 1.
    std::vector<engine::TemplateRef> listaTramos;
    engine::TemplateRef tramoFinalGO;
    engine::Ref<engine::GameObject> mensajePosicionGO;
    engine::Ref<engine::Text> textMensajePosicion;
    std::vector<engine::AudioClipRef> clipsAudio;

    float velocidad = 0;
    float velocidadCamara = 0;
    float posicionCamara = 0;
    // The view's edges as the course last saw them (measured after every move of the view).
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
    // Every waypoint of the sections made so far, in course order.
    ListaNodos nodosPath;
    // x of the most advanced bot on the course.
    float maxPosBots = 0;
    engine::Ref<engine::AudioSource> aSource;

    // Cut per level, from level 1.
    static int CorteDeNivel(int nivel);
    // The level table.
    static std::map<int, std::vector<int>> TablaNiveles();

    void LateUpdate() override;

    // A runner was eliminated / crossed the goal line.
    void Morir(int numPlayer);
    void LlegadaMeta(int numPlayer);

    void ColocarJugadores();
    void MostrarPosiciones();
    // The runners who have not arrived, most advanced first (equal x: lower number first).
    std::vector<int> OrdenSinLlegar() const;
    // Least x of the shown humans (+infinity when none); updates maxPosBots with the bots' least x.
    float MaxPosXPlayerActivos();
    // The level's next section (or the goal) at the course's left end.
    void SpawnTramo();

    PlayerFallChicos* Corredor(int numPlayer) const;
    int nivel() const { return plazas().nivel; }

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    bool DebeTerminar() const override { return false; }
    std::optional<bool> ResultadoSingle(int eliminado) const override;
    std::vector<int> OrdenSupervivientes() const override;
    void EscribirPosicionesFin() override;
    // Single: the cut widens by 3 and the fallen humans come back.
    void AlContinuar() override;

private:
    void CalcularBordesCamara();
    void MostrarCorte();
    void ReproducirClip(size_t indice);
    void ActualizarCamara();
    // Brings an eliminated human back for a continue, at his checkpoint or, when the view has moved
    // past it, at the nearest checkpoint inside the view.
    void TraerAlCampo(PlayerFallChicos& jugador);
};

}  // namespace N039_FallChicos
