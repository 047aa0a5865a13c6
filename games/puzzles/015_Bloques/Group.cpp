/*
 * Moves a piece from the tray to the board by touch. Update turns the first touch into Empezar,
 * Mover and Soltar at a world point, and seleccionado, set by the first, lets the other two act.
 * On release the piece is snapped, checked by IsValidGridPos against the grid all pieces share,
 * and either entered with UpdateGrid and reported to the game or sent back to the tray. The
 * component then disables itself, which is how Spawner tells placed pieces from waiting ones.
 */
#include "games/puzzles/015_Bloques/Group.h"

#include <algorithm>
#include <cmath>

#include "games/puzzles/015_Bloques/G015_Bloques.h"
#include "games/puzzles/015_Bloques/Playfield.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

namespace N015_Bloques {
namespace {
// Drawn over the other pieces while held.
constexpr int kOrdenDelante = 50;

// A yes from either query, for this finger or without an id, counts as over the interface. With no
// event system nothing blocks a touch.
bool SobreInterfaz(int dedo) {
    const engine::EventSystem* eventos = engine::EventSystem::current();
    return eventos && (eventos->IsPointerOverGameObject(dedo) || eventos->IsPointerOverGameObject());
}
}  // namespace

// Must run after the piece has its tray position and scale, since VolverABandeja restores exactly
// these values.
void Group::ActulizarOriginales() {
    const engine::Vector3 p = transform().position();
    posicionOriginal = {p.x, p.y};
    escalaOriginal = transform().localScale();
}

bool Group::HayPosicionesLibres() const {
    for (int x = 0; x < Playfield::w; ++x)
        for (int y = 0; y < Playfield::h; ++y) {
            bool cabe = true;
            for (const engine::Transform* bloque : transform().children()) {
                // Local offsets ignore the tray scale, so a piece can be tested while still small.
                // With x = 8, a block at offset 2 asks for column 10, which Libre refuses.
                const engine::Vector3 l = bloque->localPosition();
                if (!Playfield::Libre(x + int(std::lround(l.x)), y + int(std::lround(l.y)))) {
                    cabe = false;
                    break;
                }
            }
            if (cabe) return true;
        }
    return false;
}

// Reads world positions, so the piece must be at full scale and already snapped; at tray scale the
// blocks would be 0.7 apart.
bool Group::IsValidGridPos() const {
    for (const engine::Transform* bloque : transform().children()) {
        const engine::Vector3 p = bloque->position();
        if (!Playfield::InsideBorder({p.x, p.y})) return false;
        if (!Playfield::Libre(Playfield::Celda(p.x), Playfield::Celda(p.y))) return false;
    }
    return true;
}

// Call only after IsValidGridPos: a cell off the board would index outside the array, and a taken
// one would lose its block.
void Group::UpdateGrid() const {
    for (engine::Transform* bloque : transform().children()) {
        const engine::Vector3 p = bloque->position();
        Playfield::grid[size_t(Playfield::Celda(p.x))][size_t(Playfield::Celda(p.y))] = &bloque->gameObject();
    }
}

float Group::BuscarZMaxima() const {
    float z = 0;
    const G015_Bloques* juego = G015_Bloques::instance.Get();
    const engine::GameObject* piezas = juego ? juego->piezasGO.Get() : nullptr;
    if (!piezas) return z;
    for (const engine::Transform* t : piezas->transform().children()) z = std::min(z, t->position().z);
    return z;
}

// The remainder strips any earlier raise, so repeated calls do not add up: 2 becomes 52, stays 52,
// then returns to 2. Base orders must stay within 0 to 49.
void Group::AlFrente(bool delante) {
    for (engine::Transform* bloque : transform().children())
        for (auto* sprite : bloque->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->sortingOrder = (sprite->sortingOrder % kOrdenDelante) + (delante ? kOrdenDelante : 0);
}

void Group::Update() {
    const G015_Bloques* juego = G015_Bloques::instance.Get();
    if (!juego || !juego->jugando || engine::Input::touchCount() == 0) return;
    const engine::Touch toque = engine::Input::GetTouch(0);
    const engine::Camera* camara = engine::Camera::main();
    if (!camara) return;
    const engine::Vector3 w = camara->ScreenToWorldPoint({toque.position.x, toque.position.y, 0});
    const engine::Vector2 mundo{w.x, w.y};
    switch (toque.phase) {
        case engine::TouchPhase::Began:
            if (!SobreInterfaz(toque.fingerId)) Empezar(mundo);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (!SobreInterfaz(toque.fingerId)) Mover(mundo);
            break;
        case engine::TouchPhase::Ended:
            // Lifted over the interface: the piece stays where it is, still held.
            if (!SobreInterfaz(toque.fingerId)) Soltar(mundo);
            break;
        default:
            break;
    }
}

void Group::Empezar(engine::Vector2 mundo) {
    const engine::Collider2D* bajo = engine::Physics2D::OverlapPoint(mundo);
    // Every enabled piece receives the same touch; only the one whose own object was hit reacts.
    if (!bajo || &bajo->gameObject() != &gameObject()) return;
    transform().SetLocalScale({1, 1, 1});
    const engine::Vector3 p = transform().position();
    // Keeps the grip point: a piece at x = 12 touched at 12.5 stores -0.5, so a finger at 5.5 puts
    // it at 5.
    distancia = {p.x - mundo.x, p.y - mundo.y};
    transform().SetPosition({p.x, p.y, BuscarZMaxima() - 0.000001f});
    AlFrente(true);
    seleccionado = true;
}

void Group::Mover(engine::Vector2 mundo) {
    if (!seleccionado) return;
    const float z = transform().position().z;
    transform().SetPosition({mundo.x + distancia.x, mundo.y + distancia.y, z});
}

void Group::Soltar(engine::Vector2 mundo) {
    if (!seleccionado) return;
    seleccionado = false;
    AlFrente(false);
    const float z = transform().position().z;
    // Whole cells, halves to the even one.
    transform().SetPosition({std::nearbyint(mundo.x + distancia.x), std::nearbyint(mundo.y + distancia.y), z});
    // The check reads the block transforms, so it has to follow the snap.
    if (!IsValidGridPos()) {
        VolverABandeja();
        return;
    }
    UpdateGrid();
    // The game is told after the grid holds the blocks, so it can look for full lines, and while
    // this component is still enabled.
    if (G015_Bloques* juego = G015_Bloques::instance.Get()) juego->PiezaColocada(*this);
    SetEnabled(false);
}

void Group::VolverABandeja() {
    transform().SetPosition({posicionOriginal.x, posicionOriginal.y, transform().position().z});
    transform().SetLocalScale(escalaOriginal);
}

}  // namespace N015_Bloques
