/*
 * Drives the hangman through simulated touches and reads the outcome back from the scene's own
 * objects. A tap finds a letter button by its place in the panel and presses its centre, and the
 * readers then inspect slots, colours and gallows parts. The pilot looks at the current word to
 * choose its letters, so it has to run while that word is in play. Seguir comes after a word has
 * ended, and its tap is what moves the game on.
 */
#pragma once
// The hangman's scene in Single or Device, with taps on the near copy's letter buttons and a pilot that
// reads the word.
#include <set>
#include <string>
#include <vector>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/puzzles/012_Ahorcado/BuildG012Scene.h"
#include "games/puzzles/012_Ahorcado/G012_Ahorcado.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N012_Ahorcado {

class AhorcadoFixture : public testing_support::EscenaJuegoFixture<G012_Ahorcado> {
protected:
    AhorcadoFixture() : EscenaJuegoFixture("G012_Ahorcado", BuildG012Scene) {}
    G012_Ahorcado& Juego() override { return *G012_Ahorcado::instance; }

    engine::GameObject* Boton(char letra, bool lejos = false) {
        engine::GameObject* panel = (lejos ? Juego().panelLetrasGO2 : Juego().panelLetrasGO).Get();
        // The panel's children are taken to stand in alphabetical order, so 'C' is child 2. The
        // letter must be a capital from 'A' to 'Z'.
        return &panel->transform().GetChild(letra - 'A')->gameObject();
    }
    void TocarEn(engine::Vector2 en) {
        engine::Input::FingerDown(0, en);
        // Press and release get a frame each, so the scene can see both.
        StepFrames(1);
        engine::Input::FingerUp(0, en);
        StepFrames(1);
    }
    void Letra(char letra) { TocarEn(Boton(letra)->GetComponent<engine::RectTransform>()->screenCenter()); }
    bool Interactivo(char letra, bool lejos = false) { return Boton(letra, lejos)->GetComponent<engine::Button>()->interactable; }
    engine::Color ColorDe(char letra, bool lejos = false) { return Boton(letra, lejos)->GetComponent<engine::Image>()->color; }
    // The slot texts of a word row.
    std::string Huecos(bool lejos = false) {
        std::string vistos;
        engine::GameObject* panel = (lejos ? Juego().panelPalabrasGO2 : Juego().panelPalabrasGO).Get();
        for (engine::Transform* t : panel->transform().children()) {
            // Slots waiting for destruction would otherwise lengthen the row.
            if (t->gameObject().isPendingDestroy()) continue;
            const std::string& texto = t->GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
            // One mark per empty slot keeps positions here equal to positions in the word.
            vistos += texto.empty() ? "_" : texto;
        }
        return vistos;
    }
    int PartesDibujadas() {
        int dibujadas = 0;
        for (engine::Transform* t : Juego().horcaGO->transform().children())
            if (t->gameObject().GetComponent<engine::SpriteRenderer>()->color.a > 0.5f) ++dibujadas;
        return dibujadas;
    }
    // Letters not in the word, in order.
    std::vector<char> Ausentes() {
        std::vector<char> fuera;
        for (char c = 'A'; c <= 'Z'; ++c)
            if (Juego().palabra.find(c) == std::string::npos) fuera.push_back(c);
        return fuera;
    }
    // Wins the word on screen (after `fallos` misses first), or loses it.
    void Ganar(int fallos = 0) {
        // Needs fallos no higher than maximoFallos, or the word is lost before its letters are
        // tapped.
        const std::vector<char> fuera = Ausentes();
        for (int k = 0; k < fallos; ++k) Letra(fuera[size_t(k)]);
        // The set drops repeats, so each distinct letter is tapped once.
        const std::set<char> letras(Juego().palabra.begin(), Juego().palabra.end());
        for (char c : letras) Letra(c);
    }
    void Perder() {
        const std::vector<char> fuera = Ausentes();
        // The bound is inclusive because the limit itself is still survivable: with 7 misses
        // allowed, 8 letters are tapped.
        for (int k = 0; k <= Juego().maximoFallos; ++k) Letra(fuera[size_t(k)]);
    }
    void Seguir() {
        engine::GameObject* panel = Juego().panelFinJuegoGO.Get();
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(panel->activeSelf());
        engine::GameObject* boton = engine::GameObject::Find("Canvas/PanelFinJuego/Seguir");
        ASSERT_NE(boton, nullptr);
        TocarEn(boton->GetComponent<engine::RectTransform>()->screenCenter());
    }
};

}  // namespace N012_Ahorcado
