#pragma once
// The one-per-scene components (a game's controller, its pools): the first live one registers in its
// class's `instance`, a second one removes its object, and the handle is let go when it is destroyed.
//
//   void Awake() override { if (!Comun::RegistrarInstancia(instance, this)) return; ... }
//   void OnDestroy() override { Comun::SoltarInstancia(instance, this); }
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Comun {

// True when `yo` is (now) the scene's instance; false when another live one holds the place, and then
// `yo`'s object is destroyed at the end of the frame.
template <class T>
bool RegistrarInstancia(engine::Ref<T>& instance, T* yo) {
    if (T* actual = instance.Get(); actual && actual != yo) {
        engine::Destroy(&yo->gameObject());
        return false;
    }
    instance = yo;
    return true;
}

// Empties `instance` if it still names `yo`.
template <class T>
void SoltarInstancia(engine::Ref<T>& instance, const T* yo) {
    if (instance.Get() == yo) instance.Reset();
}

}  // namespace Comun
