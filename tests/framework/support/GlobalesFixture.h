#pragma once
// A run's beginning for tests: recorded analytics and the first scene "Inicio", holding the global
// state and the advert wrapper on one object that survives loads (the data folder is the test's own).
#include <memory>

#include "framework/ads/MiVantoAds.h"
#include "framework/state/AjustesFisica2D.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Analytics.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class GlobalesFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Analytics::SetProvider(analytics);
        engine::SceneManager::Register("Inicio", [](engine::Scene&) {
            engine::GameObject* go = engine::GameObject::Create("VariablesGlobales");
            go->AddComponent<VariablesGlobales>();
            go->AddComponent<MiVantoAds>();
        });
        for (const char* escena : {"Juegos", "OpcionesJuego", "G039_FallChicos", "G002_Flotadores"})
            engine::SceneManager::Register(escena, [](engine::Scene&) {});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Analytics::ResetProvider();
        AjustesFisica2D::Restablecer();
    }

    // Opens the first scene and runs one frame so every Start has run.
    VariablesGlobales& Arrancar() {
        engine::SceneManager::LoadSceneNow("Inicio");
        StepFrames(1);
        return *VariablesGlobales::instance;
    }
    void Cargar(const char* escena) {
        engine::SceneManager::LoadSceneNow(escena);
        StepFrames(1);
    }

    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
};

}  // namespace testing_support
