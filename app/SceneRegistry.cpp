#include "app/SceneRegistry.h"

#include "platform/core/SceneManager.h"

namespace app {

void RegisterScenes() {
    using engine::SceneManager;
    // An empty scene: a blank canvas for scripted runs and for checking the program starts.
    SceneManager::Register("Vacia", [](engine::Scene&) {});
}

}  // namespace app
