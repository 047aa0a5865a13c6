/*
 * Keeps one pressed flag and repaints the seat's image when the flag or a colour changes. Colour
 * changes go through Pintar, which does nothing while there is no image.
 */
#include "framework/controls/Boton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void Boton::Awake() { imageBoton = GetComponent<engine::Image>(); }

void Boton::OnPointerDown(const engine::PointerEventData&) {
    pulsado = true;
    Pintar(colorPulsado);
}

void Boton::OnPointerUp(const engine::PointerEventData&) { Soltar(); }

void Boton::Soltar() {
    pulsado = false;
    Pintar(colorNoPulsado);
}

void Boton::AsignarColorNoPulsado(engine::Color color) {
    colorNoPulsado = color.WithAlpha(transparencia);
    // Both colours share one alpha, so a press changes the tint but not how much of the game shows
    // through.
    colorPulsado.a = transparencia;
    Pintar(colorNoPulsado);
}

void Boton::AsignarColorPulsado(engine::Color color) {
    colorPulsado = color.WithAlpha(transparencia);
    colorNoPulsado.a = transparencia;
    Pintar(colorPulsado);
}

void Boton::CubrirPantalla() {
    if (engine::Image* imagen = imageBoton.Get()) imagen->sprite = spriteCuadrado;
    // Call this after the colours are assigned: either colour setter brings the alpha back to
    // transparencia and would make the stretched button visible.
    colorPulsado = colorNoPulsado = engine::Color(1, 1, 1, 0);
    Pintar(pulsado ? colorPulsado : colorNoPulsado);
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->StretchToParent();
}

void Boton::Pintar(engine::Color color) {
    if (engine::Image* imagen = imageBoton.Get()) imagen->color = color;
}
