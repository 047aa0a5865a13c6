#pragma once
// One-button steering: while the button is held the piece moves in its current direction; each
// release reverses the direction for the next press.
namespace Comun {

class DireccionUnBoton {
public:
    explicit DireccionUnBoton(float inicial = 1.f) : direccion_(inicial < 0 ? -1.f : 1.f) {}

    // One step with the button's state: the signed direction (+1 / -1) while held, 0 when not.
    // A release (held last step, not now) turns the direction round.
    float Paso(bool pulsado);
    // The direction the next press (or the current hold) moves in.
    float direccion() const { return direccion_; }
    bool pulsado() const { return pulsadoAntes_; }
    void Invertir() { direccion_ = -direccion_; }
    void Reiniciar(float inicial = 1.f) {
        direccion_ = inicial < 0 ? -1.f : 1.f;
        pulsadoAntes_ = false;
    }

private:
    float direccion_;
    bool pulsadoAntes_ = false;
};

}  // namespace Comun
