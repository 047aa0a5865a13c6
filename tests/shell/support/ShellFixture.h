#pragma once
// A run of the app for the shell's tests: the three menu screens and test game scenes registered,
// a 1920x1080 touch screen, recorded adverts, analytics, shares and web pages, and helpers to tap
// widgets by name and to restart the program (what it saved stays).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "framework/state/AjustesFisica2D.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/Share.h"
#include "platform/services/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/ads/MiVantoAds.h"
#include "shell/menus/AgregarMenus.h"
#include "shell/menus/MenuJuegos.h"
#include "shell/screens/EscenasMenu.h"
#include "tests/support/EngineFixture.h"

namespace shell_test {

// A game's main component as the games write it: its id at creation (from its scene's name), the
// common start, and the registration for a rewarded continue, which it counts.
class JuegoDePrueba : public engine::Component, public IJuegos {
public:
    int id = 39;
    int continuaciones = 0;

    void Awake() override {
        if (VariablesGlobales* g = VariablesGlobales::instance.Get()) {
            g->juegoID = id;
            g->AwakeComun();
        }
    }
    void Start() override {
        if (VariablesGlobales* g = VariablesGlobales::instance.Get()) g->StartComun();
        if (shell::MenuJuegos* menu = shell::MenuJuegos::Actual()) menu->iJuegos = this;
    }
    void ContinuarJuego() override { ++continuaciones; }
};

class ShellFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1920, 1080);
        engine::UiSystem::Install();
        engine::Analytics::SetProvider(analytics);
        engine::Adverts::SetProvider(adverts);
        engine::Share::SetProvider(share);
        engine::Url::SetProvider(urls);
        RegistrarEscenas();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Analytics::ResetProvider();
        engine::Adverts::ResetProvider();
        engine::Share::ResetProvider();
        engine::Url::ResetProvider();
        engine::Input::Reset();
        AjustesFisica2D::Restablecer();
        shell::MenuJuegos::SetHeadlessReport(false, false);
        engine::Screen::SetSize(1280, 720);
    }

    // Every scene the tests visit: the menu screens, and one test game per catalogue scene used.
    void RegistrarEscenas() {
        engine::SceneManager::Register("Inicio", shell::BuildInicioScene);
        engine::SceneManager::Register("Juegos", shell::BuildJuegosScene);
        engine::SceneManager::Register("OpcionesJuego", shell::BuildOpcionesJuegoScene);
        for (const char* escena : {"G039_FallChicos", "G042_JetPack", "G003_CarreraObstaculos", "G028_BlockStack",
                                   "G012_Ahorcado", "G002_Flotadores", "G036_AdivinarPersonaje"})
            engine::SceneManager::Register(escena, [](engine::Scene& scene) {
                shell::AgregarMenus(scene);
                engine::GameObject::Create("Juego")->AddComponent<JuegoDePrueba>()->id = std::stoi(scene.name().substr(1, 3));
            });
    }

    // Opens a scene and runs one frame, so every Start has run.
    void Abrir(const std::string& escena) {
        engine::SceneManager::LoadSceneNow(escena);
        StepFrames(1);
    }
    // The program starts on its first screen.
    VariablesGlobales& Arrancar() {
        Abrir("Inicio");
        return *VariablesGlobales::instance;
    }
    // A new run of the program: everything gone but what was saved.
    void Reiniciar() {
        engine::Engine::Reset();
        RestartPreferences();
        engine::Random::InitState(777);
        engine::SceneManager::LoadSceneNow("Test");
    }
    // A game scene opened as the options screen would: mode, players and game set first.
    VariablesGlobales& AbrirJuego(const std::string& escena, int juegoID, TipoJugar modo, int jugadores = 4) {
        VariablesGlobales& g = Arrancar();
        g.tipoJugar = modo;
        g.numeroJugadores = modo == TipoJugar::single ? 1 : jugadores;
        g.juegoID = juegoID;
        Abrir(escena);
        return g;
    }

    static engine::GameObject* Buscar(const std::string& ruta) {
        engine::GameObject* objeto = engine::GameObject::Find(ruta);
        EXPECT_NE(objeto, nullptr) << ruta;
        return objeto;
    }
    // A finger down and up on the middle of an object, one frame each, as the window delivers them.
    void Tocar(engine::GameObject* objeto) {
        ASSERT_NE(objeto, nullptr);
        ASSERT_TRUE(objeto->activeInHierarchy()) << objeto->name << " is not shown";
        const engine::Vector2 en = objeto->GetComponent<engine::RectTransform>()->screenCenter();
        engine::Input::FingerDown(0, en);
        StepFrames(1);
        engine::Input::FingerUp(0, en);
        StepFrames(1);
    }
    void Tocar(const std::string& ruta) { Tocar(Buscar(ruta)); }
    // Presses a button in code, as a tap would (for buttons the test does not need to find on screen).
    static void Pulsar(engine::GameObject* objeto) {
        ASSERT_NE(objeto, nullptr);
        engine::Button* boton = objeto->GetComponent<engine::Button>();
        ASSERT_NE(boton, nullptr) << objeto->name;
        boton->onClick.Invoke(*boton);
    }
    static bool Visible(const engine::Ref<engine::GameObject>& objeto) { return objeto && objeto->activeInHierarchy(); }
    static bool Visible(const std::string& ruta) {
        engine::GameObject* objeto = engine::GameObject::Find(ruta);
        return objeto && objeto->activeInHierarchy();
    }
    // The live children of an object (destroyed ones go at the end of the frame).
    static std::vector<engine::GameObject*> Hijos(engine::GameObject* objeto) {
        std::vector<engine::GameObject*> hijos;
        if (!objeto) return hijos;
        for (engine::Transform* t : objeto->transform().children())
            if (!t->gameObject().isPendingDestroy()) hijos.push_back(&t->gameObject());
        return hijos;
    }
    static std::string TextoDe(engine::GameObject* objeto) {
        if (!objeto) return "<none>";
        engine::Text* texto = objeto->GetComponentInChildren<engine::Text>(true);
        return texto ? texto->text : "<no text>";
    }
    std::string Escena() const { return engine::SceneManager::GetActiveSceneName(); }

    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    std::shared_ptr<engine::RecordingAdverts> adverts = std::make_shared<engine::RecordingAdverts>();
    std::shared_ptr<engine::RecordingShare> share = std::make_shared<engine::RecordingShare>();
    std::shared_ptr<engine::RecordingUrlOpener> urls = std::make_shared<engine::RecordingUrlOpener>();
};

}  // namespace shell_test
