#pragma once
// A module hooked into the frame loop (physics, input, UI, drawing); the loop calls it at fixed points.
#include <string>

namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first where several systems share a hook.
    virtual int order() const { return 0; }
    // Before anything else in a frame (input, pointer events).
    virtual void BeginFrame() {}
    // After every component's FixedUpdate in one fixed step (the physics step and its callbacks).
    virtual void FixedStep() {}
    // After LateUpdate (drawing).
    virtual void Render() {}
    // After end-of-frame routines (screen captures).
    virtual void EndFrame() {}
    // A scene is about to lose all its objects, or has just been built.
    virtual void SceneUnloading(Scene&) {}
    virtual void SceneLoaded(Scene&) {}
    // Everything is being torn down (tests reset between cases).
    virtual void Reset() {}
};

}  // namespace engine
