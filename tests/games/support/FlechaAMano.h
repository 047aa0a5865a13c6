#pragma once
// An arrow of the bow games launched by hand for tests: taken from the arrow pool, put at a point
// pointing along a direction and shot at a speed as its owner's (falling toward the top above y 0).
#include "games/common/Flecha.h"
#include "games/common/PoolFlechas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace testing_support {

template <class F>
F& FlechaAMano(int dueno, bool bot, engine::Vector2 desde, engine::Vector2 dir, float fuerza) {
    engine::GameObject* go = Comun::PoolFlechas::instance->ObtenerElemento();
    go->SetActive(true);
    go->transform().SetPosition({desde.x, desde.y, 0});
    go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(dir.y, dir.x)));
    F* f = go->GetComponent<F>();
    f->Comun::Flecha::Disparar(fuerza, dueno, bot, desde.y > 0);
    return *f;
}

}  // namespace testing_support
