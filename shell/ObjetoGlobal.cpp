#include "shell/ObjetoGlobal.h"

#include "framework/state/VariablesGlobales.h"
#include "shell/ads/MiVantoAds.h"
#include "shell/screens/AvisosGuardado.h"

namespace shell {
namespace {
// The object made by the last call, while its Awake has not yet registered it.
engine::Ref<engine::GameObject> creado;
}  // namespace

void ObjetoGlobal::Asegurar() {
    if (VariablesGlobales* globales = VariablesGlobales::instance.Get()) {
        // A global object made elsewhere without the wrapper still gets one.
        if (!::MiVantoAds::instance && !globales->gameObject().GetComponent<::MiVantoAds>())
            globales->gameObject().AddComponent<shell::MiVantoAds>();
        return;
    }
    if (engine::GameObject* pendiente = creado.Get(); pendiente && !pendiente->isPendingDestroy()) return;
    engine::GameObject* objeto = engine::GameObject::Create(kNombre);
    objeto->AddComponent<VariablesGlobales>();
    objeto->AddComponent<shell::MiVantoAds>();
    objeto->AddComponent<shell::AvisosGuardado>();
    creado = objeto;
}

}  // namespace shell
