#pragma once
// What the top-down arena scenes build alike: the stick arena's preamble, a round figure in its
// player's colour (rim, nose, emoji face, a body that slides without gravity and never spins, a round
// collider), the middle seats' sticks moved along their edge off the play, and a counter tab at the
// top of the screen.
#include <string>

#include "games/common/PreambuloEscena.h"
#include "platform/core/GameObject.h"

class ControlJoystick;

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Comun {

// The first lines of a square arena played with sticks: PreambuloEscena with the sticks, then the
// middle seats' sticks moved beside the arena's corners.
EscenaJuego PreambuloArena(engine::Scene& scene, OpcionesEscena opciones);

struct FiguraRedonda {
    float radio = 0.25f;
    // The face drawn over the figure (UTF-8 emoji) and its height.
    std::string cara;
    float tamanoCara = 0.34f;
    const char* capa = "Frente";
    float drag = 2;
};

// Fills a player template's root: the tintable body sprite on the root, then rim, nose and face.
void ConstruirFiguraRedonda(engine::GameObject& raiz, const FiguraRedonda& figura);

// The sticks of the two middle seats slide along their edge: the bottom one to anchor x, the top one to
// 1 - x, so both stand clear of play that fills the middle of the screen.
void ApartarMandosMedios(ControlJoystick& mandos, float anclaX);

// Every stick slides this many canvas units toward its own long edge, so a band of play through the
// middle of the screen stands clear of them.
void AcercarMandosAlBorde(ControlJoystick& mandos, float unidades);

// A faint band of play of that size across the middle of the view, with a rim along its long edges.
void BandaDeJuego(engine::Vector2 tamano);

// A dark tab at the top centre with an emoji and a text (a Single count); panelGO gets the tab.
engine::Text* CrearContadorSuperior(engine::Transform& lienzo, const std::string& nombre, const std::string& emoji,
                                    engine::GameObject*& panelGO);

}  // namespace Comun
