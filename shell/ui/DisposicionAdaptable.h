#pragma once
// Puts its element in one of two places: one for wide screens, one for narrow ones (columns stacked),
// following the screen's shape every frame, so a resized window rearranges at once.
#include "platform/core/Component.h"
#include "shell/ui/Ancla.h"

namespace shell {

class DisposicionAdaptable : public engine::Component {
public:
    Ancla ancha;
    Ancla estrecha;

    // Adds the component to the element's object and places it at once.
    static DisposicionAdaptable* Agregar(engine::RectTransform& rt, const Ancla& ancha, const Ancla& estrecha);

    void Awake() override { Aplicar(); }
    void Update() override { Aplicar(); }
    void Aplicar();
};

}  // namespace shell
