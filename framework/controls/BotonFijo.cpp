/*
 * A press button that tracks its fingers by id. A press counts only if it lands on an opaque part
 * of the picture, and a release only if that finger's press counted. The count pulsado therefore
 * stays equal to the size of dedos, and the colour follows from whether it is above zero.
 */
#include "framework/controls/BotonFijo.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/ShapeMesh.h"
#include "platform/ui/RectTransform.h"

namespace {
// Even-odd rule, so concave outlines answer too.
bool DentroDelContorno(const std::vector<engine::Vector2>& contorno, engine::Vector2 p) {
    bool dentro = false;
    for (size_t i = 0, j = contorno.size() - 1; i < contorno.size(); j = i++) {
        const engine::Vector2 a = contorno[i], b = contorno[j];
        // The first test passes only for an edge that spans p.y, so the division cannot be by
        // zero. Each such edge to the right of the point flips the answer: from the centre of a
        // square one edge is crossed, so it is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) dentro = !dentro;
    }
    return dentro;
}
}  // namespace

void BotonFijo::Awake() {
    imageBoton = GetComponent<engine::Image>();
    Pintar();
}

void BotonFijo::OnPointerDown(const engine::PointerEventData& eventData) {
    // Only fully opaque parts of the picture answer a touch.
    if (!EnParteOpaca(eventData.position)) return;
    // A repeated press of the same finger must not count twice, because one release takes away
    // only one.
    if (std::find(dedos.begin(), dedos.end(), eventData.pointerId) != dedos.end()) return;
    dedos.push_back(eventData.pointerId);
    pulsado += 1;
    Pintar();
}

void BotonFijo::OnPointerUp(const engine::PointerEventData& eventData) {
    const auto it = std::find(dedos.begin(), dedos.end(), eventData.pointerId);
    // A finger whose press was refused is not in the list; ignoring it here keeps the count from
    // going below zero.
    if (it == dedos.end()) return;
    dedos.erase(it);
    pulsado -= 1;
    Pintar();
}

void BotonFijo::AsignarColorNoPulsado(engine::Color c) {
    colorNoPulsado = c;
    if (engine::Image* imagen = imageBoton.Get()) imagen->color = c;
}

void BotonFijo::AsignarAncla(engine::Vector2 min, engine::Vector2 max) {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->anchorMin = min;
        rect->anchorMax = max;
    }
}

void BotonFijo::AsignarPosicion(engine::Vector3 posicion) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = {posicion.x, posicion.y};
}

bool BotonFijo::EnParteOpaca(engine::Vector2 pantalla) const {
    const engine::Image* imagen = imageBoton.Get();
    if (!imagen) return true;
    const engine::Sprite& sprite = imagen->sprite;
    // This is the sprite's own alpha, not the tint in imagen->color. With the tint, the default
    // held colour (alpha 0.7) would make the button refuse a second finger.
    if (sprite.color.a < 1.f) return false;
    // Pictures other than shapes have no outline to test, so their whole area answers.
    if (sprite.kind != engine::SpriteKind::Shape) return true;

    const engine::UiFrame marco = engine::RectTransform::FrameOf(gameObject());
    engine::Vector2 local;
    // An empty rectangle is turned away before its size is used as a divisor.
    if (marco.rect.empty() || !marco.ToLocal(pantalla, local)) return false;
    // Into the shape's unit space (-0.5 … 0.5, y up).
    const engine::Vector2 unidad = (local - marco.rect.min) / marco.rect.size - engine::Vector2(0.5f, 0.5f);
    // The outline depends on the current size as well as on the shape, so it is fetched anew for
    // each test.
    const std::vector<engine::Vector2> contorno = engine::ShapeMesh::Outline(sprite.shape, marco.rect.size);
    return contorno.size() >= 3 && DentroDelContorno(contorno, unidad);
}

void BotonFijo::Pintar() {
    if (engine::Image* imagen = imageBoton.Get()) imagen->color = pulsado > 0 ? colorPulsado : colorNoPulsado;
}
