#include "games/course_races/011_Autopista/G011_Wifi.h"

#include "games/common/SingletonEscena.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace N011_Autopista {

void G011_Wifi::Awake() {
    if (ModoEnJuego() != TipoJugar::wifi) {
        engine::Destroy(&gameObject());
        return;
    }
    Comun::RegistrarInstancia(instance, this);
}

void G011_Wifi::OnDestroy() { Comun::SoltarInstancia(instance, this); }

}  // namespace N011_Autopista
