#pragma once
// One seat's press button: held from a finger going down on it until a finger comes up, painted
// grey while held and in its player's colour while released. Sits on the seat's image.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

class Boton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // A plain square, used when the button is stretched over the screen.
    engine::Sprite spriteCuadrado = engine::Sprite::Shape(engine::ShapeKind::Rectangle);

    void Awake() override;

    bool Pulsado() const { return pulsado; }
    // One flag, not a count: a second finger does not hold it twice, and either finger lifting releases it.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // Released colour = the colour at the button's transparency; the image shows it.
    void AsignarColorNoPulsado(engine::Color color);
    // Held colour = the colour at the button's transparency; the image shows it.
    void AsignarColorPulsado(engine::Color color);
    // An invisible button over its whole parent.
    void CubrirPantalla();
    // Released as a finger coming up would release it.
    void Soltar();

    engine::Color ColorPulsado() const { return colorPulsado; }
    engine::Color ColorNoPulsado() const { return colorNoPulsado; }

private:
    void Pintar(engine::Color color);

    bool pulsado = false;
    engine::Ref<engine::Image> imageBoton;
    float transparencia = 0.6f;
    engine::Color colorPulsado{0.5f, 0.5f, 0.5f, 0.6f};
    engine::Color colorNoPulsado{1.f, 1.f, 1.f, 0.6f};
};
