/*
 * Keeps a background going toward -x with two tiles one width apart. Start copies the first child
 * to its left, and Update moves the right-hand tile past the other whenever the view has left it,
 * using the edge the race controller stores. primero has to be the right-hand tile for that test
 * to work.
 */
#include "games/course_races/039_FallChicos/BGScroll.h"

#include <utility>

#include "games/common/BGScroll.h"
#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace N039_FallChicos {

void BGScroll::Start() {
    engine::Transform* tile = transform().GetChild(0);
    if (!tile) {
        engine::Log::Warning("BGScroll " + gameObject().name + ": no tile to loop");
        SetEnabled(false);
        return;
    }
    engine::GameObject* copia = Comun::BGScroll::ClonarImagen(tile->gameObject(), &transform());
    copia->transform().SetPosition(copia->transform().position() - engine::Vector3(ancho, 0, 0));
    primero = &tile->gameObject();
    segundo = copia;
}

void BGScroll::Update() {
    const G039_FallChicos* juego = G039_FallChicos::instance.Get();
    if (!juego || !primero || !segundo) return;
    engine::Transform& derecho = primero->transform();
    // With a tile centred at 0, an edge below -16 sends it to -64, left of its twin at -32; the
    // swap makes that twin the next to jump, at -48.
    if (juego->bordeDerechoCamara < derecho.position().x - ancho / 2) {
        derecho.SetPosition(derecho.position() - engine::Vector3(2 * ancho, 0, 0));
        std::swap(primero, segundo);
    }
}

}  // namespace N039_FallChicos
