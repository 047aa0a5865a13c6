/*
 * Drives a Single race and decides when its level is won. Update extends and trims the lanes and
 * LateUpdate moves the view, while each counted step arrives from G011_Autopista::PasoDado, which
 * raises the count and calls ActualizarMetros.
 */
#include "games/course_races/011_Autopista/G011_Single.h"

#include <string>

#include "games/common/SingletonEscena.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace N011_Autopista {

void G011_Single::Awake() {
    if (ModoEnJuego() != TipoJugar::single) {
        engine::Destroy(&gameObject());
        return;
    }
    Comun::RegistrarInstancia(instance, this);
}

void G011_Single::OnDestroy() { Comun::SoltarInstancia(instance, this); }

void G011_Single::Start() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    const Comun::Plazas& plazas = juego->plazas();
    // Level 3 asks for 150 steps. The total must be set before ActualizarMetros runs, because a
    // total of 0 would already count as reached.
    single_metrosTotales = plazas.nivel * kPasosPorNivel;
    ActualizarMetros();
}

void G011_Single::Update() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    juego->CrearBandas();
    juego->BorrarBandas();
}

void G011_Single::LateUpdate() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    juego->SeguirLider(juego->posicionXMaxJugador, velocidadCamara, smoothTime);
}

void G011_Single::ActualizarMetros() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    if (juego->textMetros)
        juego->textMetros->text = std::to_string(single_metrosActuales) + " / " + std::to_string(single_metrosTotales);
    // This is the only place where the win is detected, so whoever changes the count has to call
    // this method afterwards.
    if (single_metrosActuales >= single_metrosTotales) juego->FinSingle(false);
}

}  // namespace N011_Autopista
