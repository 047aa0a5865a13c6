#include "games/common/JuegoComun.h"

#include "framework/catalog/MenuFinJuego.h"
#include "platform/core/Log.h"
#include "shell/ObjetoGlobal.h"

namespace Comun {

VariablesGlobales& Globales() {
    if (VariablesGlobales* globales = VariablesGlobales::instance.Get()) return *globales;
    engine::Log::Warning("no global state in this scene, making one");
    shell::ObjetoGlobal::Asegurar();
    // Made in the scene being built, it registers when the build closes: only a scene builder can
    // get here, and it must not read the global state (the controller's Awake does).
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    if (!globales) engine::Log::Error("the global state is read while its scene is still being built");
    return *globales;
}

VariablesGlobales& AwakeJuego(int juegoID) {
    VariablesGlobales& globales = Globales();
    globales.juegoID = juegoID;
    globales.AwakeComun();
    return globales;
}

VariablesGlobales& StartJuego(IJuegos* continuable) {
    VariablesGlobales& globales = Globales();
    globales.StartComun();
    if (continuable) MenuFinJuego::Actual().RegistrarJuego(continuable);
    return globales;
}

}  // namespace Comun
