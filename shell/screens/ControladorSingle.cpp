/*
 * Fills the Single list once, in Start, from the active games of the global catalogue. Without the
 * globals or the catalogue it paints nothing; without the container or the template it still sets
 * the count and the icon but makes no tiles.
 */
#include "shell/screens/ControladorSingle.h"

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "shell/ui/EmblemasJuegos.h"
#include "shell/ui/Widgets.h"

namespace shell {

void ControladorSingle::Start() {
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    if (!globales || !globales->juegos) return;
    if (txtNumeroJugadores) txtNumeroJugadores->text = std::to_string(globales->numeroJugadores);
    // The enum value is the index into the icons, so their order must follow it.
    const size_t icono = size_t(globales->tipoPartida);
    if (icoTipoJuego && icono < iconosTipoJuego.size()) icoTipoJuego->sprite = iconosTipoJuego[icono];
    engine::GameObject* contenedor = contenedorJuegosGO.Get();
    if (!contenedor || !plantillaJuego) return;
    for (const Juego* juego : globales->juegos->JuegosSingleActivados()) {
        engine::GameObject* tile = engine::Instantiate(*plantillaJuego, &contenedor->transform());
        tile->name = std::to_string(juego->juegoID);
        if (engine::GameObject* imagen = Widgets::Hijo(*tile, 0)) {
            if (auto* dibujo = imagen->GetComponent<engine::Image>()) EmblemasJuegos::Pintar(*dibujo, juego->juegoID, 130);
            Widgets::Mostrar(Widgets::Hijo(*imagen, 0), false);
        }
        tile->SetActive(true);
    }
}

}  // namespace shell
