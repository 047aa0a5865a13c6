/*
 * Decides which end menu a game talks to and implements the recorder that stands in when there is
 * none. Actual tries menuPuesto, then the scene's menu, then one shared recorder, so its callers
 * get a reference and need no null check.
 */
#include "framework/catalog/MenuFinJuego.h"

#include "platform/core/Log.h"

namespace {
IMenuFinJuego* menuPuesto = nullptr;
engine::Ref<engine::Object> menuEscena;

MenuFinJuegoRegistro& Suplente() {
    static MenuFinJuegoRegistro suplente;
    return suplente;
}
}  // namespace

IMenuFinJuego& MenuFinJuego::Actual() {
    if (menuPuesto) return *menuPuesto;
    // The handle holds a plain engine object, so the cast finds the menu interface and also turns
    // a destroyed or unrelated object into null, which falls through to the recorder.
    if (auto* menu = dynamic_cast<IMenuFinJuego*>(menuEscena.Get())) return *menu;
    return Suplente();
}

void MenuFinJuego::Establecer(IMenuFinJuego* menu) { menuPuesto = menu; }

MenuFinJuego::Puesto MenuFinJuego::Poner(IMenuFinJuego* menu) {
    // Saved before the overwrite so that nested guards unwind in reverse: with A set, then B, the
    // menu goes back to A and then to none.
    IMenuFinJuego* anterior = menuPuesto;
    menuPuesto = menu;
    return Puesto(anterior);
}

void MenuFinJuego::RegistrarMenuEscena(engine::Object* menu) { menuEscena = menu; }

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
    // No list and an empty list differ: the first logs "nobody", the second only the prefix.
    if (!ganadores) texto += " nobody";
    else
        for (int g : *ganadores) texto.append(" ").append(std::to_string(g));
    engine::Log::Message(texto);
}
