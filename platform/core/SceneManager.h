#pragma once
// Scenes by name: a registry of builder functions and loading at the end of the frame.
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace engine {

class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();
    static void ClearRegistry();

    // Loads the scene at the end of this frame; an unknown name is logged and returns false.
    static bool LoadScene(const std::string& name);
    // Loads at once (start-up and tests), outside any frame.
    static bool LoadSceneNow(const std::string& name);
    static void ReloadActiveScene() { LoadScene(GetActiveSceneName()); }
    static Scene* GetActiveScene() { return Engine::activeScene(); }
    static std::string GetActiveSceneName();
    static bool hasPendingLoad() { return Engine::hasPendingLoad(); }

    // Tells the app the program should end (the start screen's exit).
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

private:
    friend class Engine;
    static void Build(const std::string& name, Scene& scene);
    static inline bool quitRequested_ = false;
};

}  // namespace engine
