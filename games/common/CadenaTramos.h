#pragma once
// The track of the runner games: section clones laid end to end along x while the view scrolls.
// Measures a section, places it flush at the chain's end, adds sections ahead of the view and drops
// them behind it, and finds the leading player. A game's controller holds one and keeps its names.
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace Comun {

// Which way the course runs; a −x chain applies every rule mirrored.
enum class SentidoCadena { HaciaMasX, HaciaMenosX };

class CadenaTramos {
public:
    SentidoCadena sentido = SentidoCadena::HaciaMasX;
    // How far beyond the view's leading edge the chain must reach.
    float margenSpawn = 10;
    // How far behind the trailing edge the oldest section's near edge must be before it is dropped.
    float margenDestruir = 20;
    // Chance 1/2 of a half turn about z for every section drawn at random.
    bool girarAlAzar = true;

    // The templates drawn from, the leading tramoMaximo of them.
    std::vector<engine::TemplateRef> listaTramos;
    int tramoMaximo = 1;
    // Parent of the live sections, oldest first; holds the first section from the scene.
    engine::Ref<engine::GameObject> tramosGO;

    // The chain's far end (right end toward +x, left end toward −x).
    float bordeUltimo = 0;
    // The near edge of the oldest live section (its right edge toward +x, its left edge toward −x).
    float bordePrimero = 0;

    // The box around every renderer on g and its active descendants, grown from g's own position.
    static engine::Bounds GetMaxBounds(const engine::GameObject& g);
    // Templates a level may draw from: in Single `base` at levels 1-2 and one more every two levels,
    // in the other modes all of them; never more than there are, at least 1 when there is any.
    static int TramoMaximo(bool single, int nivel, int cantidadTramos, int base = 2);
    // The leading player among the active children of jugadores: greatest x toward +x, least x
    // toward −x; −infinity (+infinity toward −x) when none is active.
    static float MaxPosXPlayerActivos(const engine::GameObject& jugadores, SentidoCadena sentido);
    float MaxPosXPlayerActivos(const engine::GameObject& jugadores) const {
        return MaxPosXPlayerActivos(jugadores, sentido);
    }

    // Lays the first section (the only child of tramosGO) against the view's trailing edge.
    void Empezar(float bordeIzquierdoCamara, float bordeDerechoCamara);
    // Places a section at the chain's end and moves the end past it.
    void ColocarTramo(engine::GameObject& go);
    // Clones a template as the newest section, turned or not, and places it.
    engine::GameObject* AnadirTramo(const engine::Template& plantilla, bool girar);
    // Draws one of the first tramoMaximo templates (and the turn) and adds it; null when none can be.
    engine::GameObject* SpawnTramo();
    // Drops the oldest section; needs a second one to measure the new oldest edge.
    void DestruirTramo();
    // The per-frame steps: at most one section added ahead, at most one dropped behind.
    void Actualizar(float bordeIzquierdoCamara, float bordeDerechoCamara);

    bool HaciaMasX() const { return sentido == SentidoCadena::HaciaMasX; }
};

}  // namespace Comun
