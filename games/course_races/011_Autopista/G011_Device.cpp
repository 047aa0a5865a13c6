#include "games/course_races/011_Autopista/G011_Device.h"

#include <algorithm>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace N011_Autopista {

void G011_Device::Awake() {
    if (ModoEnJuego() != TipoJugar::device) {
        // Another mode plays: the buttons go with this object.
        if (controlBotones) engine::Destroy(&controlBotones->gameObject());
        engine::Destroy(&gameObject());
        return;
    }
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void G011_Device::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void G011_Device::Start() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    VariablesGlobales& globales = Globales();
    if (juego->singleMetrosGO) juego->singleMetrosGO->SetActive(false);
    // One to six humans, bots in the seats left over.
    juego->jugadoresDevice = std::clamp(globales.numeroJugadores, 1, G011_Autopista::kMaxJugadores);
    juego->jugadoresBots = std::clamp(globales.numeroBots, 0, G011_Autopista::kMaxJugadores - juego->jugadoresDevice);
    juego->jugadoresTotales = juego->jugadoresDevice + juego->jugadoresBots;
    juego->jugadoresVivosDevice = juego->jugadoresDevice;
    for (int i = 0; i < juego->jugadoresTotales; ++i) juego->CrearJugador(i, i >= juego->jugadoresDevice);
    juego->ColocarJugadores();
    if (controlBotones) controlBotones->ConfigurarControlJoystick(juego->jugadoresDevice, globales.coloresJugadores);
    juego->CrearBandasSalida();
    juego->CrearBandas();
    juego->jugando = true;
}

void G011_Device::Update() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    juego->CrearBandas();
    juego->BorrarBandas();
}

void G011_Device::LateUpdate() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    juego->SeguirLider(juego->posicionXMaxJugador, velocidadCamara, smoothTime);
}

}  // namespace N011_Autopista
