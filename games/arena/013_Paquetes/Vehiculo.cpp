/*
 * Drives one vehicle along its lane and removes it past a height limit. Start takes speed and
 * picture from indiceCoche and fits a collider to that picture; Update then moves the vehicle
 * while the game runs. Both read the shared G013_Paquetes instance, so indiceCoche and sentido
 * must be set before Start.
 */
#include "games/arena/013_Paquetes/Vehiculo.h"

#include "games/arena/013_Paquetes/G013_Paquetes.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N013_Paquetes {

void Vehiculo::Start() {
    const G013_Paquetes* juego = G013_Paquetes::instance.Get();
    velocidad = (indiceCoche < 0 ? 6.f : 2.f) + (juego ? juego->ExtraVelocidad() : 0.f);
    auto* dibujo = GetComponent<engine::SpriteRenderer>();
    if (dibujo && juego) {
        if (indiceCoche < 0) dibujo->sprite = juego->tren;
        else if (indiceCoche < int(juego->vehiculos.size())) dibujo->sprite = juego->vehiculos[size_t(indiceCoche)];
    }
    // Sized to the picture; solid, so a figure it meets bounces off.
    auto* caja = gameObject().AddComponent<engine::BoxCollider2D>();
    caja->SetSize(dibujo ? dibujo->sprite.size : engine::Vector2(1, 1));
    // The child is put 0.35 below the picture's top edge: a picture 2 units high gives y 0.65.
    if (engine::Transform* frente = transform().Find("Frente"); frente && dibujo)
        frente->SetLocalPosition({0, dibujo->sprite.size.y / 2.f - 0.35f, 0});
    if (sentido > 0) transform().Rotate({0, 0, 1}, 180.f);
}

void Vehiculo::Update() {
    const G013_Paquetes* juego = G013_Paquetes::instance.Get();
    if (!juego || !juego->jugando) return;
    engine::Vector3 p = transform().position();
    // The sign is reversed: sentido -1 raises y, which is why the check below pairs it with the
    // upper limit.
    p.y += engine::Time::deltaTime() * velocidad * float(-sentido);
    transform().SetPosition(p);
    const float salida = indiceCoche < 0 ? kSalidaTren : kSalidaCoche;
    if ((sentido < 0 && p.y > salida) || (sentido > 0 && p.y < -salida)) engine::Destroy(&gameObject());
}

}  // namespace N013_Paquetes
