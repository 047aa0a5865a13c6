#pragma once
// Where a menu element hangs in its parent: anchors, pivot, offset and size in canvas units,
// with the few shapes the screens use (a pinned box, a stretched region with insets).
#include "platform/core/Types.h"

namespace engine {
class RectTransform;
}

namespace shell {

struct Ancla {
    engine::Vector2 min{0.5f, 0.5f};
    engine::Vector2 max{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 posicion{0, 0};
    engine::Vector2 tamano{100, 100};

    // A box of fixed size pinned to one point of the parent; the pivot sits on that point, so
    // `posicion` is the inset from the matching edge or corner.
    static Ancla Punto(engine::Vector2 ancla, engine::Vector2 posicion, engine::Vector2 tamano);
    // A box of fixed size centred on the parent's middle, moved by `posicion`.
    static Ancla Centro(engine::Vector2 posicion, engine::Vector2 tamano) {
        return Punto({0.5f, 0.5f}, posicion, tamano);
    }
    // The part of the parent between two fractions of its size, shrunk by insets on each side.
    static Ancla Region(engine::Vector2 desde, engine::Vector2 hasta, float izquierda = 0, float derecha = 0,
                        float arriba = 0, float abajo = 0);
    // A band `alto` high hanging on the parent's height fraction `y` (0 bottom edge, 1 top edge,
    // the band inside the parent there), spanning the width between two fractions less a side margin.
    static Ancla Fila(float y, float alto, float desdeX = 0, float hastaX = 1, float margenX = 0);
    // The whole parent, shrunk by the same inset on every side.
    static Ancla Llenar(float margen = 0) { return Region({0, 0}, {1, 1}, margen, margen, margen, margen); }

    void AplicarA(engine::RectTransform& rt) const;
};

}  // namespace shell
