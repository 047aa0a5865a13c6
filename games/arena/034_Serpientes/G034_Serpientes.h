#pragma once
// Snakes: up to six snakes, people's on sticks and bots, move at once in one arena. Coloured food adds
// a ring, white food takes one (never below two); a head that leaves the arena, touches a ring or
// another head dies. Every snake speeds up together every 5 s. Device: the people ranked by rings when
// the clock ends or at most one of them is left alive. Single: reach the level's rings before the clock
// ends (one rewarded continue of 30 s after a 3 s standstill); dying loses at once.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace N034_Serpientes {

class PlayerSerpientes;

// How the arena keeps clear of what stands on the screen, in pixels of the 1280x720 reference: a
// strip along the top and bottom edges (scoreboard tabs, clocks, the Single counter), one along the
// sides, and a gap beside every stick in use (the arena runs between the sticks on the left and those
// on the right).
struct HolgurasArena {
    float arribaAbajo = 55;
    float lados = 40;
    float mandos = 10;
    // The widest the arena gets in world units, centred in the room the sticks leave (25 coloured
    // foods over a wider one lie too far apart to reach a level's rings in time).
    float anchoMaximo = 8;
};

class G034_Serpientes : public Comun::Juego<G034_Serpientes> {
public:
    static constexpr int kJuegoID = 34;
    static constexpr const char* kTagComida = "G034_Comida";
    static constexpr const char* kTagAnillo = "G034_Anillo";
    static constexpr const char* kTagCabeza = "G034_Cabeza";
    static constexpr int kComidasCrecer = 25;
    static constexpr int kComidasQuitar = 5;
    static inline engine::Ref<G034_Serpientes> instance;

    const Comun::FichaJuego& Ficha() const override;

    std::vector<engine::Ref<PlayerSerpientes>> arrayJugadores;
    engine::TemplateRef prefabComida;
    engine::Ref<engine::GameObject> comidasGO;
    // Four walls just outside the arena: top, bottom, left, right.
    engine::Ref<engine::GameObject> bordesGO;
    // The arena's floor and rim (children "Suelo" and "Borde"), sized to the arena when play starts.
    engine::Ref<engine::GameObject> arenaGO;
    HolgurasArena holguras;
    float bordeDerecho = 3, bordeIzquierdo = -3, bordeSuperior = 4, bordeInferior = -4;
    float temporizadorVelocidad = 0;
    float frecuenciaVelocidad = 5;
    float velocidad = 1;
    float velocidadGiro = 2;
    int anillosIniciales = 5;
    int single_Totales = 0;
    int single_Actuales = 0;
    engine::Ref<engine::Text> textMarcadorSingle;
    engine::Ref<engine::GameObject> panelSingle;
    int muertosDispositivo = 0;
    engine::Ref<engine::AudioSource> aSource;

    // A snake died; a snake already dead changes nothing (several reports in one step count once).
    void Morir(int numPlayer);
    // A snake's ring count changed.
    void ActualizarMarcador(int numPlayer, int longitud);
    PlayerSerpientes* Serpiente(int n) const;
    // Play comes back after the standstill that follows a continue.
    void ReaunudarJuego();

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void AlContinuar() override;

private:
    // The arena between the sticks in use, its walls and its floor.
    void MedirArena();
    void ColocarJugadores();
    void CrearComidas();
    void MostrarSingle();
};

}  // namespace N034_Serpientes
