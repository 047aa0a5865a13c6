#include "games/section_runners/018_Flappy/BGScrollCamaraFija.h"

#include "games/common/BordesVista.h"
#include "platform/render/Camera.h"

namespace N018_Flappy {

void BGScrollCamaraFija::Start() {
    const Comun::BordesVista bordes = Comun::BordesVista::De(camara ? camara.Get() : nullptr);
    const bool haciaDerecha = velocidad > 0;
    // Drifting right the copies leave by the right edge, as under a view that climbs toward -x.
    sentido = haciaDerecha ? Comun::SentidoCadena::HaciaMenosX : Comun::SentidoCadena::HaciaMasX;
    const float salida = haciaDerecha ? bordes.derecho : bordes.izquierdo;
    borde = [salida]() -> std::optional<float> { return salida; };
    BGScroll::Start();
}

}  // namespace N018_Flappy
