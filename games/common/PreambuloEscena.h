#pragma once
// The first lines of every game scene's builder: the shell's menu (with the run's global object when
// the scene was opened on its own), the physics world, the game's sounds (made once per run), the main
// camera, the game's canvas and the players' seat controls.
//
//   void BuildG0NNScene(engine::Scene& scene) {
//       Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {.controles = Comun::Controles::Botones,
//                                                               .sonidos = {{"G0NN_Salto", Salto}}});
//       ... the game's own objects, under base.lienzo, seen by base.camara ...
//   }
#include <functional>
#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Scene.h"
#include "platform/core/Types.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace shell {
class MenuJuegos;
}

namespace Comun {

// The seat controls a game plays with.
enum class Controles { Ninguno, Botones, Joysticks };

// A sound made by name from its recipe, the first time any scene asks for it.
struct Sonido {
    std::string nombre;
    engine::ClipSynth::Recipe receta;
};

struct OpcionesEscena {
    Controles controles = Controles::Ninguno;
    // The main camera: half-height in world units, colour behind everything, position.
    float tamanoCamara = 5;
    engine::Color fondo = engine::Color::FromBytes(30, 30, 40);
    engine::Vector3 posicionCamara{0, 0, -10};
    // Sorting order of the game's canvas (the shell's menu stays over it).
    int ordenLienzo = 0;
    std::vector<Sonido> sonidos{};
    // The players' scoreboards beside the seats.
    bool marcadores = false;
};

struct EscenaJuego {
    shell::MenuJuegos* menu = nullptr;
    engine::Camera* camara = nullptr;
    engine::Canvas* lienzo = nullptr;
    // The one asked for in controles; the other stays null.
    ControlBotones* botones = nullptr;
    ControlJoystick* joysticks = nullptr;
    Marcadores* marcadores = nullptr;
};

EscenaJuego PreambuloEscena(engine::Scene& scene, const OpcionesEscena& opciones = {});

// Registers each sound not registered yet (a second scene of the run finds them there).
void RegistrarSonidos(const std::vector<Sonido>& sonidos);

// The main camera alone ("Main Camera", tag MainCamera, orthographic).
engine::Camera* CrearCamaraPrincipal(const OpcionesEscena& opciones = {});

}  // namespace Comun
