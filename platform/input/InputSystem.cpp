/*
 * Passes the frame loop's begin-frame and reset calls on to the static Input state, adding itself
 * only when no InputSystem exists yet.
 */
#include "platform/input/InputSystem.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace engine {

void InputSystem::BeginFrame() { Input::BeginFrame(); }
void InputSystem::Reset() { Input::Reset(); }

void InputSystem::Install() {
    if (!Engine::FindSystem<InputSystem>()) Engine::AddSystem(std::make_shared<InputSystem>());
}

}  // namespace engine
