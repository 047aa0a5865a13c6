#pragma once
// The one object of the run that survives every scene load: the global state, the advert wrapper and
// the notices about the saved data.
// Every menu scene and AgregarMenus make sure it exists before anything reads it.
#include "platform/core/GameObject.h"

namespace shell {

class ObjetoGlobal {
public:
    static constexpr const char* kNombre = "VariablesGlobales";

    // Creates the object unless the run already has it (also while it is still waiting for its
    // Awake in the scene being built). Call it before any object that reads the global state.
    static void Asegurar();
};

}  // namespace shell
