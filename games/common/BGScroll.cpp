/*
 * Loops a picture by leapfrogging two copies of it. Start measures the width and makes the second
 * copy; Desplazar then runs once a frame, from Update or LateUpdate, to drift both and move the
 * trailing one ahead. primero must stay the trailing copy, so the two references swap at each
 * jump.
 */
#include "games/common/BGScroll.h"

#include <utility>

#include "games/common/BordesVista.h"
#include "platform/core/CopyObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

void BGScroll::Start() {
    engine::Transform* imagen = transform().GetChild(0);
    if (!imagen) {
        engine::Log::Warning("BGScroll " + gameObject().name + ": no picture to loop");
        SetEnabled(false);
        return;
    }
    if (auto* sprite = imagen->gameObject().GetComponent<engine::SpriteRenderer>()) bounds = sprite->bounds();
    // Checked after the measurement, because with no width both copies would lie on the same spot
    // and a jump would move nothing.
    if (Ancho() <= 0) {
        engine::Log::Warning("BGScroll " + gameObject().name + ": the picture has no width to loop by");
        SetEnabled(false);
        return;
    }
    engine::GameObject* copia = engine::CopyObject(imagen->gameObject(), &transform());
    const float paso = sentido == SentidoCadena::HaciaMasX ? Ancho() : -Ancho();
    copia->transform().SetPosition(copia->transform().position() + engine::Vector3(paso, 0, 0));
    primero = &imagen->gameObject();
    segundo = copia;
}

std::optional<float> BGScroll::BordeVista() const {
    // An edge function takes precedence even when it returns none; the cameras are then not
    // consulted.
    if (borde) return borde();
    const engine::Camera* vista = camara ? camara.Get() : engine::Camera::main();
    if (!vista) return std::nullopt;
    const BordesVista bordes = BordesVista::De(vista);
    return sentido == SentidoCadena::HaciaMasX ? bordes.izquierdo : bordes.derecho;
}

void BGScroll::Update() {
    if (!trasActualizar) Desplazar();
}

void BGScroll::LateUpdate() {
    if (trasActualizar) Desplazar();
}

void BGScroll::Desplazar() {
    if (!primero || !segundo) return;
    if (velocidad != 0) {
        const float paso = velocidad * engine::Time::deltaTime();
        primero->transform().Translate({paso, 0, 0}, engine::Space::Self);
        segundo->transform().Translate({paso, 0, 0}, engine::Space::Self);
    }
    const std::optional<float> bordeVista = BordeVista();
    if (!bordeVista) return;
    engine::Transform& atras = primero->transform();
    const float ancho = Ancho(), x = atras.position().x;
    const bool haciaMasX = sentido == SentidoCadena::HaciaMasX;
    // The position is taken as the picture's centre. With width 20, distanciaBorde 0 and the
    // trailing copy at 0, the left edge must pass 10; the copy then jumps to 40, one width beyond
    // the other at 20.
    const bool pasado = haciaMasX ? *bordeVista > x + ancho / 2 + distanciaBorde
                                  : *bordeVista < x - ancho / 2 - distanciaBorde;
    if (!pasado) return;
    atras.SetPosition(atras.position() + engine::Vector3(haciaMasX ? 2 * ancho : -2 * ancho, 0, 0));
    std::swap(primero, segundo);
    if (!lineaLog.empty()) engine::Log::Message(lineaLog);
}

}  // namespace Comun
