/*
 * Runs the start screen: it tints the mode buttons, writes how many games each mode has, and leads
 * on to the game list. A mode is chosen by writing tipoJugar, and for single and device also
 * numeroJugadores, into the global state before the "Juegos" scene is loaded. The remaining
 * handlers open and close panels, share a picture of the screen or open web pages.
 */
#include "shell/screens/ControladorInicio.h"

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Settings.h"
#include "platform/services/Url.h"
#include "platform/ui/Image.h"
#include "shell/share/ScreenshotShare.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
constexpr const char* kEscenaJuegos = "Juegos";
}  // namespace

// The panels are hidden before the global state is checked, so they start closed even when the
// method returns early.
void ControladorInicio::Start() {
    Widgets::Mostrar(panelUnJugador.Get(), false);
    Widgets::Mostrar(panelUrlGame.Get(), false);
    Widgets::Mostrar(panelDevice.Get(), false);
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    if (!globales || !globales->juegos) {
        engine::Log::Warning("ControladorInicio: the global state is missing");
        return;
    }
    // Tints a button with the colour stored for its mode. A missing button, image or colour entry
    // leaves things as they are; find is used because operator[] would insert an entry for an
    // unknown mode.
    auto tenir = [globales](const engine::Ref<engine::GameObject>& boton, const char* modo) {
        if (engine::GameObject* b = boton.Get())
            if (auto* imagen = b->GetComponent<engine::Image>()) {
                const auto it = globales->diccionarioColores.find(modo);
                if (it != globales->diccionarioColores.end()) imagen->color = it->second;
            }
    };
    tenir(botonSingle, "single");
    tenir(botonDevice, "device");
    tenir(botonWifi, "wifi");
    Juegos& juegos = *globales->juegos;
    if (textSingle) textSingle->text = std::to_string(juegos.JuegosSingleActivados().size()) + " Games";
    if (textDevice) textDevice->text = std::to_string(juegos.JuegosDeviceActivados().size()) + " Games";
    if (textWifi) textWifi->text = std::to_string(juegos.JuegosWifiActivados().size()) + " Games";
}

// Sets the count to 1 itself, as single play has no player choice. The scene is loaded even when
// there is no global state to write to.
void ControladorInicio::ClickSingle() {
    if (VariablesGlobales* globales = VariablesGlobales::instance.Get()) {
        globales->numeroJugadores = 1;
        globales->tipoJugar = TipoJugar::single;
    }
    engine::SceneManager::LoadScene(kEscenaJuegos);
}

void ControladorInicio::ClickDevice() { Widgets::Mostrar(panelDevice.Get(), true); }
void ControladorInicio::ClickCerrarDevice() { Widgets::Mostrar(panelDevice.Get(), false); }

// Completes the choice begun in ClickDevice: a call with 4 stores 4 players and device mode, then
// loads the list. The value of n is stored unchecked by this method, so callers decide its range.
void ControladorInicio::ClickNumeroJugadores(int n) {
    if (VariablesGlobales* globales = VariablesGlobales::instance.Get()) {
        globales->numeroJugadores = n;
        globales->tipoJugar = TipoJugar::device;
    }
    engine::SceneManager::LoadScene(kEscenaJuegos);
}

void ControladorInicio::ClickWifi() {
    // The player count stays as it was: 6 after launch, else the last count chosen.
    if (VariablesGlobales* globales = VariablesGlobales::instance.Get()) globales->tipoJugar = TipoJugar::wifi;
    engine::SceneManager::LoadScene(kEscenaJuegos);
}

void ControladorInicio::ClickUnJugador() { Widgets::Mostrar(panelUnJugador.Get(), true); }
void ControladorInicio::ClickCerrarUnJugador() { Widgets::Mostrar(panelUnJugador.Get(), false); }

void ControladorInicio::ClickShare() {
    // Shown before the coroutine starts, so that the panel is part of the captured picture.
    Widgets::Mostrar(panelUrlGame.Get(), true);
    StartCoroutine(TakeSSAndShare());
}

engine::Routine ControladorInicio::TakeSSAndShare() {
    // Waits until the frame has been drawn; capturing straight from the click would miss the panel
    // that was just shown.
    co_await engine::WaitForEndOfFrame();
    const std::vector<unsigned char> png = ScreenshotShare::Capture();
    // Hidden only after the capture, and before the sharing, so the panel closes whatever the
    // share's result.
    Widgets::Mostrar(panelUrlGame.Get(), false);
    // A capture or share that fails has been logged; the screen goes on either way.
    ScreenshotShare::WriteAndShare(png, ScreenshotShare::StartScreenText());
}

void ControladorInicio::ClickTarvelo() { engine::Url::Open(engine::Settings::Text(engine::Settings::kOtherAppStorePage)); }

// The page is looked up in the settings by the network's name; when the lookup gives an empty page
// the tap does nothing.
void ControladorInicio::ClickRedSocial(const std::string& redSocial) {
    const std::string pagina = engine::Settings::SocialPage(redSocial);
    if (!pagina.empty()) engine::Url::Open(pagina);
}

}  // namespace shell
