#include "games/common/BGScroll.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

engine::GameObject* BGScroll::ClonarImagen(const engine::GameObject& original, engine::Transform* padre) {
    engine::GameObject* copia = engine::GameObject::Create(original.name, padre);
    copia->tag = original.tag;
    copia->layer = original.layer;
    const engine::Transform& desde = original.transform();
    copia->transform().SetLocalPosition(desde.localPosition());
    copia->transform().SetLocalRotation(desde.localRotation());
    copia->transform().SetLocalScale(desde.localScale());
    for (const engine::SpriteRenderer* fuente : original.GetComponents<engine::SpriteRenderer>()) {
        auto* destino = copia->AddComponent<engine::SpriteRenderer>();
        destino->sprite = fuente->sprite;
        destino->color = fuente->color;
        destino->flipX = fuente->flipX;
        destino->flipY = fuente->flipY;
        destino->sortingLayerName = fuente->sortingLayerName;
        destino->sortingOrder = fuente->sortingOrder;
        destino->SetEnabled(fuente->enabled());
    }
    for (const engine::Transform* hijo : desde.children()) ClonarImagen(hijo->gameObject(), &copia->transform());
    copia->SetActive(original.activeSelf());
    return copia;
}

engine::Camera* BGScroll::Camara() const { return camara ? camara.Get() : engine::Camera::main(); }

void BGScroll::Start() {
    engine::Transform* imagen = transform().GetChild(0);
    if (!imagen) {
        engine::Log::Warning("BGScroll " + gameObject().name + ": no picture to loop");
        SetEnabled(false);
        return;
    }
    engine::GameObject* copia = ClonarImagen(imagen->gameObject(), &transform());
    if (auto* sprite = imagen->gameObject().GetComponent<engine::SpriteRenderer>()) bounds = sprite->bounds();
    copia->transform().SetPosition(copia->transform().position() + engine::Vector3(bounds.size().x, 0, 0));
    primero = &imagen->gameObject();
    segundo = copia;
}

void BGScroll::Update() {
    engine::Camera* camaraVista = Camara();
    if (!camaraVista || !primero || !segundo) return;
    const float izquierda = camaraVista->ScreenToWorldPoint({0, 0, 0}).x;
    engine::Transform& izquierdo = primero->transform();
    if (izquierda > izquierdo.position().x + bounds.extents.x) {
        izquierdo.SetPosition(izquierdo.position() + engine::Vector3(2.f * bounds.size().x, 0, 0));
        std::swap(primero, segundo);
    }
}

}  // namespace Comun
