#pragma once
// Where a game finds the end menu it talks to: a menu put in place by a test, else the menu of the
// current scene (it registers itself when it wakes), else a stand-in that only logs the calls.
#include <optional>
#include <string>
#include <vector>

#include "framework/catalog/IMenuFinJuego.h"
#include "platform/core/Object.h"

class MenuFinJuego {
public:
    // Puts back the menu that was in front when it was made, when it goes.
    class Puesto {
    public:
        explicit Puesto(IMenuFinJuego* anterior) : anterior_(anterior) {}
        ~Puesto() { Establecer(anterior_); }
        Puesto(const Puesto&) = delete;
        Puesto& operator=(const Puesto&) = delete;

    private:
        IMenuFinJuego* anterior_;
    };

    static IMenuFinJuego& Actual();
    // Puts a menu in front of the scene's (null takes it away). The caller keeps it alive.
    static void Establecer(IMenuFinJuego* menu);
    // The same for a scope: the menu before comes back when the returned guard goes.
    [[nodiscard]] static Puesto Poner(IMenuFinJuego* menu);
    // The scene's own menu, an engine object implementing IMenuFinJuego; held by handle, so it
    // reads as none once its object is gone.
    static void RegistrarMenuEscena(engine::Object* menu);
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
