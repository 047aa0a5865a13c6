/*
 * Shows queued notices one at a time in a banner on its own canvas. Each Update gathers the
 * notices from PlayerPrefs and those left through Avisar into pendientes_, then counts down the
 * current banner, and once its time is up removes it and shows the next in the same call. A set
 * texto_ means that a banner is up.
 */
#include "shell/screens/AvisosGuardado.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
// Measured in bytes, since it is compared with std::string sizes: an accented letter in UTF-8
// counts as two.
constexpr size_t kLetrasPorLinea = 80;

// Breaks a notice into lines at spaces (a path longer than a line stays whole).
std::string Partir(const std::string& texto) {
    std::string resultado, linea, palabra;
    auto anadir = [&] {
        if (palabra.empty()) return;
        // The 1 is the joining space: a line of 70 takes a word of 9 (80 in all), but a word of 10
        // makes 81 and starts a new line.
        if (!linea.empty() && linea.size() + 1 + palabra.size() > kLetrasPorLinea) {
            resultado += (resultado.empty() ? "" : "\n") + linea;
            linea.clear();
        }
        linea += (linea.empty() ? "" : " ") + palabra;
        palabra.clear();
    };
    for (char c : texto) {
        if (c == ' ') anadir();
        else palabra += c;
    }
    // The last word has no space after it, so it is added here.
    anadir();
    if (!linea.empty()) resultado += (resultado.empty() ? "" : "\n") + linea;
    return resultado;
}
struct Encargado {
    std::string texto;
    float segundos;
};
// Static, so Avisar needs no component instance; notices wait here until an Update collects them.
std::deque<Encargado>& Encargados() {
    static std::deque<Encargado> avisos;
    return avisos;
}
}  // namespace

void AvisosGuardado::Avisar(const std::string& aviso, float segundos) { Encargados().push_back({aviso, segundos}); }

void AvisosGuardado::Update() {
    for (std::string& aviso : engine::PlayerPrefs::TakeNotices()) pendientes_.push_back({std::move(aviso), kSegundos});
    // The exchange leaves the shared queue empty, so each notice is taken once.
    for (Encargado& aviso : std::exchange(Encargados(), {})) pendientes_.push_back({std::move(aviso.texto), aviso.segundos});
    if (texto_) {
        restante_ -= engine::Time::unscaledDeltaTime();
        if (restante_ > 0) return;
        Ocultar();
    }
    if (pendientes_.empty()) return;
    Mostrar(pendientes_.front());
    pendientes_.pop_front();
}

void AvisosGuardado::Mostrar(const Aviso& aviso) {
    engine::Canvas* lienzo = engine::Canvas::Create(kNombreLienzo, kOrdenLienzo);
    // Keeps the banner through a scene change, so a notice can run its full time.
    engine::Engine::DontDestroyOnLoad(&lienzo->gameObject());
    engine::Image* banda = Widgets::Panel("Banda", lienzo->transform(), Ancla::Fila(1, 190, 0, 1, 20), Estilo::kAviso, 0.1f);
    banda->raycastTarget = false;
    engine::Text* texto = Widgets::Texto("Texto", banda->transform(), Ancla::Llenar(16), Partir(aviso.texto), Estilo::kPequeno);
    lienzo_ = &lienzo->gameObject();
    texto_ = texto;
    restante_ = aviso.segundos;
}

void AvisosGuardado::Ocultar() {
    if (engine::GameObject* lienzo = lienzo_.Get()) {
        lienzo->SetActive(false);
        engine::Destroy(lienzo);
    }
    lienzo_.Reset();
    texto_.Reset();
}

// The banner's canvas is a separate object kept across scenes, so it has to be removed explicitly
// with the component.
void AvisosGuardado::OnDestroy() { Ocultar(); }

std::string AvisosGuardado::mostrado() const {
    const engine::Text* texto = texto_.Get();
    return texto ? texto->text : std::string();
}

}  // namespace shell
