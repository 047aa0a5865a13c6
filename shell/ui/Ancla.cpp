/*
 * Computes anchors, pivot, offset and size for each shape; nothing reaches an element until
 * AplicarA copies them onto its RectTransform.
 */
#include "shell/ui/Ancla.h"

#include "platform/ui/RectTransform.h"

namespace shell {

Ancla Ancla::Punto(engine::Vector2 ancla, engine::Vector2 posicion, engine::Vector2 tamano) {
    Ancla a;
    a.min = a.max = a.pivot = ancla;
    a.posicion = posicion;
    a.tamano = tamano;
    return a;
}

Ancla Ancla::Region(engine::Vector2 desde, engine::Vector2 hasta, float izquierda, float derecha, float arriba,
                    float abajo) {
    Ancla a;
    a.min = desde;
    a.max = hasta;
    a.pivot = {0.5f, 0.5f};
    // The size is relative to the span between the anchors, so insets go in negative. With the
    // pivot in the middle, insets of 30 left and 10 right give width -40 and offset +10: the left
    // edge moves in 30, the right one 10.
    a.tamano = {-(izquierda + derecha), -(arriba + abajo)};
    a.posicion = {(izquierda - derecha) * 0.5f, (abajo - arriba) * 0.5f};
    return a;
}

Ancla Ancla::Fila(float y, float alto, float desdeX, float hastaX, float margenX) {
    Ancla a;
    a.min = {desdeX, y};
    a.max = {hastaX, y};
    a.pivot = {0.5f, y};
    a.tamano = {-2 * margenX, alto};
    a.posicion = {0, 0};
    return a;
}

void Ancla::AplicarA(engine::RectTransform& rt) const {
    rt.anchorMin = min;
    rt.anchorMax = max;
    rt.pivot = pivot;
    rt.anchoredPosition = posicion;
    rt.sizeDelta = tamano;
}

}  // namespace shell
