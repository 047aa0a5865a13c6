#include "games/course_races/011_Autopista/G011_Wifi.h"

#include "framework/state/VariablesGlobales.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace N011_Autopista {

void G011_Wifi::Awake() {
    if (ModoEnJuego() != TipoJugar::wifi || (instance && instance.Get() != this)) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void G011_Wifi::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

}  // namespace N011_Autopista
