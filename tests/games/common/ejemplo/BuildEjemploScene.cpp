/*
 * Builds the example scene: the shared preamble makes the canvas, seat buttons and scoreboards,
 * and the game controller is then created and given them.
 */
#include "tests/games/common/ejemplo/BuildEjemploScene.h"

#include "games/common/PanelCuentaAtras.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/games/common/ejemplo/JuegoEjemplo.h"

namespace NEjemplo {

void BuildEjemploScene(engine::Scene& scene) {
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = engine::Color::FromBytes(20, 30, 60),
        .marcadores = true,
    });
    auto* juego = engine::GameObject::Create("JuegoEjemplo")->AddComponent<JuegoEjemplo>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    // Needs the preamble's canvas, whose transform is passed in for the countdown texts.
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
}

}  // namespace NEjemplo
