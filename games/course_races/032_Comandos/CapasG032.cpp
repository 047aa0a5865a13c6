#include "games/course_races/032_Comandos/CapasG032.h"

#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"

namespace N032_Comandos {

int CapasG032::Capa(const char* nombre) { return engine::Layers::NameToLayer(nombre); }

void CapasG032::Configurar() {
    using engine::Physics2D;
    const int balas = Capa(kCapaBalas), enemigos = Capa(kCapaEnemigos), recogidas = Capa(kCapaRecogidas);
    const int jugadores = Capa(kCapaJugadores), obstaculos = Capa(kCapaObstaculos);
    Physics2D::IgnoreLayerCollision(balas, jugadores);
    Physics2D::IgnoreLayerCollision(balas, balas);
    Physics2D::IgnoreLayerCollision(balas, recogidas);
    Physics2D::IgnoreLayerCollision(enemigos, obstaculos);
    Physics2D::IgnoreLayerCollision(enemigos, recogidas);
    Physics2D::IgnoreLayerCollision(recogidas, recogidas);
    Physics2D::IgnoreLayerCollision(recogidas, obstaculos);
}

}  // namespace N032_Comandos
