#pragma once
// The game a rewarded continue resumes, held by handle: it reads as none once the game's object is
// gone. Games register with `menu->iJuegos = this;` from their main component.
#include "framework/catalog/IJuegos.h"
#include "platform/core/Object.h"

namespace shell {

class JuegoRegistrado {
public:
    // Only a game that is an engine object (its main component) can be held; anything else is
    // refused with a warning and nothing is registered.
    JuegoRegistrado& operator=(IJuegos* juego);
    JuegoRegistrado& operator=(std::nullptr_t) {
        objeto_.Reset();
        return *this;
    }

    IJuegos* Get() const { return dynamic_cast<IJuegos*>(objeto_.Get()); }
    IJuegos* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Object> objeto_;
};

}  // namespace shell
