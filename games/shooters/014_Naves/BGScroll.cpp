/*
 * Slides the tiled layers of an object and its direct children together by giving them one shared
 * texture offset.
 */
#include "games/shooters/014_Naves/BGScroll.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/TiledSpriteRenderer.h"

namespace N014_Naves {

void BGScroll::Awake() {
    if (auto* propia = GetComponent<engine::TiledSpriteRenderer>()) capas_.emplace_back(propia);
    for (engine::Transform* hijo : transform().children())
        if (auto* capa = hijo->gameObject().GetComponent<engine::TiledSpriteRenderer>()) capas_.emplace_back(capa);
}

void BGScroll::Update() {
    // Computed from total time instead of added up per frame, so it does not depend on frame rate:
    // at 0.1, 25 seconds give 2.5 repetitions.
    x_Scroll = engine::Time::time() * scroll_Speed;
    for (const auto& capa : capas_)
        if (engine::TiledSpriteRenderer* t = capa.Get()) t->SetTextureOffset({x_Scroll, 0});
}

}  // namespace N014_Naves
