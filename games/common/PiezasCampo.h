#pragma once
// Pieces of a field drawn in the middle of the screen: a sound source that waits to be played, a
// closed wall round an ellipse, a ball seen from above, and the seats and pause moved off a field that spans the screen's
// height.
#include <string>

#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class EdgeCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Comun {

struct EscenaJuego;

// A source on go for a registered clip (none for an empty name), silent until played.
engine::AudioSource* Fuente(engine::GameObject& go, const std::string& clip = "");

// A closed wall along the ellipse of these half axes (a circle when equal), in `lados` straight pieces,
// on a new child of padre.
engine::EdgeCollider2D* BordeElipse(engine::GameObject& padre, const std::string& nombre, engine::Vector2 ejes,
                                    int lados, float rebote);

// A ball seen from above on go: no gravity, contacts that never miss a fast pass, a circle of that
// radius with no grip and that bounce.
engine::Rigidbody2D* BolaDesdeArriba(engine::GameObject& go, float radio, float masa, float rebote);

// The field fills the screen's height: the middle seats go to the short edges beside the corner ones,
// and the pause button to the top edge at `anclaPausa` (a fraction of the width).
void ApartarDelCampo(const EscenaJuego& base, float anclaPausa);

}  // namespace Comun
