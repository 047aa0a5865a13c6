/*
 * Keeps two placements for one element and applies the one that Estilo::PantallaEstrecha picks.
 */
#include "shell/ui/DisposicionAdaptable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/Estilo.h"

namespace shell {

DisposicionAdaptable* DisposicionAdaptable::Agregar(engine::RectTransform& rt, const Ancla& ancha,
                                                    const Ancla& estrecha) {
    auto* d = rt.gameObject().AddComponent<DisposicionAdaptable>();
    d->ancha = ancha;
    d->estrecha = estrecha;
    // The placements are set only once the component exists, so they are applied here instead of
    // waiting for the next Update.
    d->Aplicar();
    return d;
}

void DisposicionAdaptable::Aplicar() {
    if (auto* rt = GetComponent<engine::RectTransform>()) (Estilo::PantallaEstrecha() ? estrecha : ancha).AplicarA(*rt);
}

}  // namespace shell
