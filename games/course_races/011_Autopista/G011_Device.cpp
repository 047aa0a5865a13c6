/*
 * Drives a Device race frame by frame: Update extends and trims the lanes, LateUpdate moves the
 * view, and both act on the state held by G011_Autopista and only while the race runs.
 */
#include "games/course_races/011_Autopista/G011_Device.h"

#include "framework/controls/ControlBotones.h"
#include "games/common/SingletonEscena.h"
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
    Comun::RegistrarInstancia(instance, this);
}

void G011_Device::OnDestroy() { Comun::SoltarInstancia(instance, this); }

void G011_Device::Start() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    // The step counter belongs to Single, so it is hidden here.
    if (juego && juego->singleMetrosGO) juego->singleMetrosGO->SetActive(false);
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
    // Done in LateUpdate, after the players' steps in Update. velocidadCamara carries the
    // smoothing from one frame to the next and must not be reset between calls.
    juego->SeguirLider(juego->posicionXMaxJugador, velocidadCamara, smoothTime);
}

}  // namespace N011_Autopista
