/*
 * Turns a health value into the width and colour of a sprite, refreshed in Update. The form's
 * values arrive in two stages, Awake and then Start, and later changes to vida show at the next
 * refresh.
 */
#include "games/common/BarraVida.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

void BarraVida::Awake() {
    vidaMaxima = forma.vidaMaxima;
    escalaXOriginal = forma.escalaXOriginal;
    sprite = GetComponent<engine::SpriteRenderer>();
}

// Overwrites what was set earlier, ConfigurarVida included, but only for the values the form
// gives.
void BarraVida::Start() {
    if (forma.vidaMaximaAlEmpezar) vidaMaxima = *forma.vidaMaximaAlEmpezar;
    if (forma.vidaAlEmpezar) vida = *forma.vidaAlEmpezar;
    if (forma.escalaXAlEmpezar) escalaXOriginal = *forma.escalaXAlEmpezar;
}

void BarraVida::ConfigurarVida(float num) { vida = vidaMaxima = num; }

void BarraVida::CogerVida() {
    if (!forma.conCogerVida) {
        engine::Log::Warning("BarraVida " + gameObject().name + ": this bar is never refilled");
        return;
    }
    vida = vidaMaxima;
}

// Each limit belongs to the lower band: 0.4 is still magenta and 0.41 is yellow.
engine::Color BarraVida::ColorDe(float r) {
    if (r <= 0.2f) return {1, 0, 0, 1};
    if (r <= 0.4f) return {1, 0, 1, 1};
    if (r <= 0.6f) return {1, 0.92156863f, 0.015686275f, 1};
    if (r <= 0.8f) return {0, 1, 0, 1};
    return {0, 1, 1, 1};
}

float BarraVida::Proporcion() const {
    // A maximum that is not positive would divide by zero: the bar then shows empty.
    if (!(vidaMaxima > 0)) return 0;
    return std::clamp(vida, 0.f, vidaMaxima) / vidaMaxima;
}

void BarraVida::Update() {
    if (forma.actualizarSi && !forma.actualizarSi()) return;
    // The limited value is written back, so excess health is not kept: 150 of 100 becomes 100, and
    // a loss of 30 then shows 0.7.
    if (vidaMaxima > 0) vida = std::clamp(vida, 0.f, vidaMaxima);
    const float r = Proporcion();
    if (engine::SpriteRenderer* dibujo = sprite.Get()) dibujo->color = ColorDe(r);
    engine::Vector3 escala = transform().localScale();
    escala.x = r * escalaXOriginal;
    transform().SetLocalScale(escala);
}

}  // namespace Comun
