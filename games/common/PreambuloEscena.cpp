/*
 * Builds the common base of a game scene in one pass and returns pointers to its parts. The canvas
 * is made before the seat controls and scoreboards because they are created under its transform.
 * Controls and scoreboards that were not asked for stay null in the result, so code using them has
 * to check first.
 */
#include "games/common/PreambuloEscena.h"

#include "framework/controls/AsientosPantalla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "shell/menus/AgregarMenus.h"

namespace Comun {

// Sounds are keyed by name alone: if two scenes use one name with different recipes, the recipe
// registered first stays.
void RegistrarSonidos(const std::vector<Sonido>& sonidos) {
    for (const Sonido& sonido : sonidos)
        if (!engine::ClipSynth::Has(sonido.nombre)) engine::ClipSynth::Register(sonido.nombre, sonido.receta);
}

engine::Camera* CrearCamaraPrincipal(const OpcionesEscena& opciones) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(opciones.posicionCamara);
    auto* camara = go->AddComponent<engine::Camera>();
    camara->orthographicSize = opciones.tamanoCamara;
    camara->backgroundColor = opciones.fondo;
    return camara;
}

EscenaJuego PreambuloEscena(engine::Scene& scene, const OpcionesEscena& opciones) {
    EscenaJuego escena;
    escena.menu = shell::AgregarMenus(scene);
    engine::Physics2D::Install();
    RegistrarSonidos(opciones.sonidos);
    escena.camara = CrearCamaraPrincipal(opciones);
    escena.lienzo = engine::Canvas::Create("Canvas", opciones.ordenLienzo);
    // Ninguno matches neither branch, which leaves both control pointers null.
    if (opciones.controles == Controles::Botones)
        escena.botones = AsientosPantalla::CrearBotones(escena.lienzo->transform());
    else if (opciones.controles == Controles::Joysticks)
        escena.joysticks = AsientosPantalla::CrearJoysticks(escena.lienzo->transform());
    if (opciones.marcadores) escena.marcadores = AsientosPantalla::CrearMarcadores(escena.lienzo->transform());
    return escena;
}

}  // namespace Comun
