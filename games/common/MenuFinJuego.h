#pragma once
// The end-of-game entries of the scene's menu as the games call them. Games reach the menu only
// through MenuFinJuego::Actual(), so the shell's menu (or a test's) can be put behind it.
#include <optional>
#include <string>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "platform/core/Object.h"

namespace Comun {

class IMenuFinJuego {
public:
    virtual ~IMenuFinJuego() = default;
    // The game that a rewarded continue resumes.
    virtual void RegistrarJuego(IJuegos* juego) = 0;
    // End of a Device or Wifi game without a level chain.
    virtual void AbrirMenuJuegoFinJuego() = 0;
    // End of a Single level; muerto when it was lost.
    virtual void AbrirMenuFinJuegoSingle(bool muerto) = 0;
    // End of a lost Single level with the rewarded continue offered.
    virtual void AbrirMenuRewarded() = 0;
    // End of a level of a Device chain; no list when every player was eliminated.
    virtual void AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& listaGanadores) = 0;
};

class MenuFinJuego {
public:
    // The menu the games talk to: the one set last, else the scene's MenuJuegos, else a stand-in
    // that only logs the call.
    static IMenuFinJuego& Actual();
    // Puts a menu behind the seam (null puts the stand-in back). The caller keeps it alive.
    static void Establecer(IMenuFinJuego* menu);
};

// Writes each call to the log and keeps the last one; used while no menu is set.
class MenuFinJuegoRegistro : public IMenuFinJuego {
public:
    void RegistrarJuego(IJuegos* juego) override { juegoRegistrado = dynamic_cast<engine::Object*>(juego); }
    void AbrirMenuJuegoFinJuego() override;
    void AbrirMenuFinJuegoSingle(bool muerto) override;
    void AbrirMenuRewarded() override;
    void AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& listaGanadores) override;

    // The game registered last (a scene component); empty once it is gone.
    engine::Ref<engine::Object> juegoRegistrado;
    IJuegos* Juego() const { return dynamic_cast<IJuegos*>(juegoRegistrado.Get()); }
    // Every entry called, in order, by name ("AbrirMenuRewarded", ...).
    std::vector<std::string> llamadas;
    std::optional<bool> ultimoMuerto;
    std::optional<std::vector<int>> ultimosGanadores;
};

}  // namespace Comun
