/*
 * Reports the ball's entry into a goal to the controller, passing on whose goal it is; other
 * objects and entries outside play are ignored.
 */
#include "games/sports/035_Futbolin/Gol.h"

#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "games/sports/035_Futbolin/Pelota.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace N035_Futbolin {

void Gol::OnTriggerEnter2D(engine::Collider2D& otro) {
    G035_Futbolin* juego = G035_Futbolin::instance.Get();
    if (juego && juego->jugando && otro.gameObject().CompareTag(Pelota::kTag)) juego->Gol(equipoLocal);
}

}  // namespace N035_Futbolin
