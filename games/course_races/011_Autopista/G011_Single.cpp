#include "games/course_races/011_Autopista/G011_Single.h"

#include <algorithm>
#include <string>

#include "framework/state/VariablesGlobales.h"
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
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void G011_Single::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void G011_Single::Start() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    const VariablesGlobales& globales = Globales();
    single_metrosTotales = globales.nivelSingle * kPasosPorNivel;
    ActualizarMetros();
    juego->jugadoresDevice = 1;
    juego->jugadoresBots = std::clamp(globales.numeroBots, 0, kMaxBots);
    juego->jugadoresTotales = 1 + juego->jugadoresBots;
    for (int i = 0; i < juego->jugadoresTotales; ++i) juego->CrearJugador(i, i >= 1);
    juego->ColocarJugadores();
    juego->CrearBandasSalida();
    juego->CrearBandas();
    juego->jugando = true;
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
    if (single_metrosActuales >= single_metrosTotales) juego->FinJuegoSingle(false);
}

}  // namespace N011_Autopista
