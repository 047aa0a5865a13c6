/*
 * Reports a collision to the controller as a wall or hoop touch, according to tipoEntorno, and
 * ignores whatever is not the controller's ball.
 */
#include "games/sports/030_Baloncesto/Entorno.h"

#include "games/sports/030_Baloncesto/G030_Baloncesto.h"
#include "platform/physics/Collision2D.h"

namespace G030_Baloncesto {

void Entorno::OnCollisionEnter2D(const engine::Collision2D& collision) {
    G030_Baloncesto* juego = G030_Baloncesto::instance.Get();
    if (!juego || !collision.gameObject || collision.gameObject != juego->balonGO.Get()) return;
    if (tipoEntorno == TipoEntorno::pared) juego->ToquePared();
    else juego->ToqueAro();
}

}  // namespace G030_Baloncesto
