#pragma once
// A stand-alone press button that counts the fingers on it: held while any finger that went down on
// an opaque part of its picture is still down. Its anchors and position can be set from code.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

class BotonFijo : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void Awake() override;

    bool Pulsado() const { return pulsado > 0; }
    int Dedos() const { return pulsado; }
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // The held colour; the image is not repainted.
    void AsignarColorPulsado(engine::Color c) { colorPulsado = c; }
    // The released colour; the image shows it.
    void AsignarColorNoPulsado(engine::Color c);
    void AsignarAncla(engine::Vector2 min, engine::Vector2 max);
    // The anchored position becomes (x, y).
    void AsignarPosicion(engine::Vector3 posicion);

    // Whether a screen point lies on a fully opaque part of the button's picture.
    bool EnParteOpaca(engine::Vector2 pantalla) const;

private:
    void Pintar();

    int pulsado = 0;
    engine::Ref<engine::Image> imageBoton;
    engine::Color colorPulsado{0.8f, 0.8f, 0.8f, 0.7f};
    engine::Color colorNoPulsado{1.f, 1.f, 1.f, 1.f};
    // Fingers whose press counted, so a press on a transparent part is not released either.
    std::vector<int> dedos;
};
