#pragma once
// The famous-person game's scene in Single or Device, with taps on the near panel's letter buttons and
// a pilot that reads the name: a right attempt, a fully wrong one, or one with some right letters.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/puzzles/036_AdivinarPersonaje/BuildG036Scene.h"
#include "games/puzzles/036_AdivinarPersonaje/G036_AdivinarPersonaje.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N036_AdivinarPersonaje {

class AdivinarPersonajeFixture : public testing_support::EscenaJuegoFixture<G036_AdivinarPersonaje> {
protected:
    AdivinarPersonajeFixture() : EscenaJuegoFixture("G036_AdivinarPersonaje", BuildG036Scene) {}
    G036_AdivinarPersonaje& Juego() override { return *G036_AdivinarPersonaje::instance; }

    engine::GameObject* Boton(int k, int panel = 0) { return Juego().Botones(panel).at(size_t(k)); }
    engine::GameObject* Hueco(size_t i, int panel = 0) { return Juego().Huecos(panel).at(i); }
    bool Libre(int k, int panel = 0) { return Boton(k, panel)->GetComponent<engine::Button>()->interactable; }
    engine::Color ColorBoton(int k, int panel = 0) { return Boton(k, panel)->GetComponent<engine::Image>()->color; }
    engine::Color ColorHueco(size_t i, int panel = 0) { return Hueco(i, panel)->GetComponent<engine::Image>()->color; }
    void TocarEn(engine::Vector2 en) {
        engine::Input::FingerDown(0, en);
        StepFrames(1);
        engine::Input::FingerUp(0, en);
        StepFrames(1);
    }
    void Tocar(int k) { TocarEn(Boton(k)->GetComponent<engine::RectTransform>()->screenCenter()); }
    // The slot texts of a panel, "_" for an empty one and " " for a space.
    std::string Huecos(int panel = 0) {
        std::string vistos;
        const std::vector<engine::GameObject*> huecos = Juego().Huecos(panel);
        for (size_t i = 0; i < huecos.size(); ++i) {
            const std::string& texto = huecos[i]->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
            vistos += Juego().palabra[i] == ' ' ? " " : texto.empty() ? "_" : texto;
        }
        return vistos;
    }
    std::vector<size_t> Abiertos() {
        std::vector<size_t> abiertos;
        for (size_t i = 0; i < Juego().encontradas.size(); ++i)
            if (!Juego().encontradas[i]) abiertos.push_back(i);
        return abiertos;
    }
    std::vector<int> BotonesLibres() {
        std::vector<int> libres;
        for (int k = 0; k < int(Juego().letras.size()); ++k)
            if (Libre(k)) libres.push_back(k);
        return libres;
    }
    // The buttons, in slot order, that put a right letter in the first `bien` open slots and a wrong one
    // in every other; none when no such attempt exists (a letter in more than half the slots left).
    // A matching of slots to free buttons, each slot taking a button whose letter fits what it wants.
    std::optional<std::vector<int>> Plan(int bien) {
        const std::vector<size_t> abiertos = Abiertos();
        const std::vector<int> libres = BotonesLibres();
        const std::string& palabra = Juego().palabra;
        const std::string& letras = Juego().letras;
        auto encaja = [&](size_t s, size_t b) {
            return (letras[size_t(libres[b])] == palabra[abiertos[s]]) == (int(s) < bien);
        };
        std::vector<int> slotDe(libres.size(), -1);
        std::function<bool(size_t, std::vector<bool>&)> aumentar = [&](size_t s, std::vector<bool>& visto) {
            for (size_t b = 0; b < libres.size(); ++b) {
                if (visto[b] || !encaja(s, b)) continue;
                visto[b] = true;
                if (slotDe[b] < 0 || aumentar(size_t(slotDe[b]), visto)) {
                    slotDe[b] = int(s);
                    return true;
                }
            }
            return false;
        };
        for (size_t s = 0; s < abiertos.size(); ++s) {
            std::vector<bool> visto(libres.size(), false);
            if (!aumentar(s, visto)) return std::nullopt;
        }
        std::vector<int> plan(abiertos.size(), -1);
        for (size_t b = 0; b < libres.size(); ++b)
            if (slotDe[b] >= 0) plan[size_t(slotDe[b])] = libres[b];
        return plan;
    }
    // Plays an attempt with `bien` right letters; false when the name allows none such.
    bool Intento(int bien) {
        const std::optional<std::vector<int>> plan = Plan(bien);
        if (!plan) return false;
        for (int k : *plan) Tocar(k);
        return true;
    }
    void Acertar() { EXPECT_TRUE(Intento(int(Abiertos().size()))); }
    void Fallar() { EXPECT_TRUE(Intento(0)) << Juego().palabra; }
    // Waits out the pause after a completed name until the next name is on screen.
    bool SiguienteNombre() {
        return CorrerHasta([&] { return !Abiertos().empty() && !Juego().Botones(0).empty(); },
                           G036_AdivinarPersonaje::kPausaNombre + 1.f);
    }
    // Only this record left in the table, so the next name drawn is it.
    void SoloElRegistro(const std::string& nombre) {
        Juego().personajes = Personajes();
        std::vector<Personaje>& lista = Juego().personajes.lista;
        std::erase_if(lista, [&](const Personaje& p) { return p.nombre != nombre; });
        ASSERT_EQ(lista.size(), 1u) << nombre;
    }
    // Completes the name on screen and waits for the only record left to come.
    void Con(const std::string& nombre) {
        SoloElRegistro(nombre);
        Acertar();
        ASSERT_TRUE(SiguienteNombre());
    }
    std::vector<std::string> Tipos() { return G036_AdivinarPersonaje::TiposPista(Juego().personaje); }
};

}  // namespace N036_AdivinarPersonaje
