/*
 * Sends the end-of-game calls to one of three receivers. Actual picks on each call: first the menu
 * set through Establecer, then a forwarder to the current scene's shell menu, and last a recorder
 * that keeps the calls in a list and logs them. Because of that fallback a caller gets a usable
 * reference even when no menu exists.
 */
#include "games/common/MenuFinJuego.h"

#include "platform/core/Log.h"
#include "shell/menus/MenuJuegos.h"

namespace Comun {
namespace {
// Not owned here: the object must outlive its use, or be replaced through Establecer(nullptr)
// before it goes.
IMenuFinJuego* menuActual = nullptr;

MenuFinJuegoRegistro& Suplente() {
    static MenuFinJuegoRegistro suplente;
    return suplente;
}

// Hands every call to the menu of the current scene.
class HaciaMenuJuegos : public IMenuFinJuego {
public:
    void RegistrarJuego(IJuegos* juego) override {
        // The menu is looked up anew on each call, so a reference kept across a scene change
        // reaches the new scene's menu. With no menu the call is dropped.
        if (shell::MenuJuegos* menu = shell::MenuJuegos::Actual()) menu->iJuegos = juego;
    }
    void AbrirMenuJuegoFinJuego() override {
        if (shell::MenuJuegos* menu = shell::MenuJuegos::Actual()) menu->AbrirMenuJuegoFinJuego();
    }
    void AbrirMenuFinJuegoSingle(bool muerto) override {
        if (shell::MenuJuegos* menu = shell::MenuJuegos::Actual()) menu->AbrirMenuFinJuegoSingle(muerto);
    }
    void AbrirMenuRewarded() override {
        if (shell::MenuJuegos* menu = shell::MenuJuegos::Actual()) menu->AbrirMenuRewarded();
    }
    void AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& ganadores) override {
        if (shell::MenuJuegos* menu = shell::MenuJuegos::Actual()) menu->AbrirMenuJuegoFinJuegoDeviceNiveles(ganadores);
    }
};
}  // namespace

IMenuFinJuego& MenuFinJuego::Actual() {
    static HaciaMenuJuegos haciaMenu;
    // The order is the priority: a menu set by hand wins even while a shell menu exists.
    if (menuActual) return *menuActual;
    if (shell::MenuJuegos::Actual()) return haciaMenu;
    return Suplente();
}

void MenuFinJuego::Establecer(IMenuFinJuego* menu) { menuActual = menu; }

void MenuFinJuegoRegistro::AbrirMenuJuegoFinJuego() {
    llamadas.push_back("AbrirMenuJuegoFinJuego");
    engine::Log::Message("Fin Juego");
}

void MenuFinJuegoRegistro::AbrirMenuFinJuegoSingle(bool muerto) {
    llamadas.push_back("AbrirMenuFinJuegoSingle");
    ultimoMuerto = muerto;
    engine::Log::Message(std::string("Fin Juego Single: ") + (muerto ? "lost" : "won"));
}

void MenuFinJuegoRegistro::AbrirMenuRewarded() {
    llamadas.push_back("AbrirMenuRewarded");
    ultimoMuerto = true;
    engine::Log::Message("Fin Juego Single: continue offered");
}

void MenuFinJuegoRegistro::AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& ganadores) {
    llamadas.push_back("AbrirMenuJuegoFinJuegoDeviceNiveles");
    ultimosGanadores = ganadores;
    std::string texto = "Fin Juego Device:";
    // An absent value logs "nobody", while a present but empty list logs the bare prefix; {0, 2}
    // logs "Fin Juego Device: 0 2".
    if (!ganadores) texto += " nobody";
    else
        for (int g : *ganadores) texto += " " + std::to_string(g);
    engine::Log::Message(texto);
}

}  // namespace Comun
