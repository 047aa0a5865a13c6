/*
 * Runs a hangman match one word at a time. Start-up fixes the number of words and the misses
 * allowed, builds the letter buttons, and lets ReiniciarEscenario deal the first word. A press
 * goes to ClickLetra, which marks the letter and hands over to RegistrarAciertos or
 * RegistrarFallos; when one of them ends the word, the panel's button leads through ClickFinJuego
 * to the next word or the end. The flag jugando separates play from the pause between words, and
 * acerteLetra, the result of the last press, tells in that pause whether the word was won.
 */
#include "games/puzzles/012_Ahorcado/G012_Ahorcado.h"

#include <algorithm>
#include <vector>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N012_Ahorcado {
namespace {
const engine::Color kBlanco{1, 1, 1, 1};
const engine::Color kVerde{0, 1, 0, 1};
const engine::Color kRojo{1, 0, 0, 1};
// Centre-to-centre distance of the word slots, in canvas units.
constexpr float kPasoHueco = 96;

// The label of a button or slot is its first child; the result is null when that child is absent
// or has no Text, so callers test it.
engine::Text* TextoHijo0(engine::GameObject& go) {
    engine::Transform* hijo = go.transform().GetChild(0);
    return hijo ? hijo->gameObject().GetComponent<engine::Text>() : nullptr;
}
// Children waiting to be destroyed are left out, so that index k still means letter k right after
// RellenarPalabra has replaced the slots. The result is a separate list, which lets a caller
// destroy the children while going through it.
std::vector<engine::GameObject*> Hijos(engine::GameObject* panel) {
    std::vector<engine::GameObject*> hijos;
    if (!panel) return hijos;
    for (engine::Transform* t : panel->transform().children())
        if (!t->gameObject().isPendingDestroy()) hijos.push_back(&t->gameObject());
    return hijos;
}
}  // namespace

G012_Ahorcado::G012_Ahorcado() {
    // Index 0 is 'A' and index 25 is 'Z'. ClickLetra compares these characters with the word
    // exactly, so case matters.
    for (size_t k = 0; k < arrayLetrasEs.size(); ++k) arrayLetrasEs[k] = char('A' + k);
}

const Comun::FichaJuego& G012_Ahorcado::Ficha() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::CuentaMayorPrimero, /*continuable=*/false);
    return ficha;
}

// Single loses one miss every two levels: levels 1 and 2 give 10, level 3 gives 9, level 21 gives
// 0. Device starts from 8 and takes the option away, so option 3 gives 5. With 0 the first miss
// hangs.
int G012_Ahorcado::MaximoFallos(bool single, int nivel, int opcion) {
    // Ten misses at most: the gallows has a part for each, and the eleventh hangs.
    return std::clamp(single ? 10 - (nivel - 1) / 2 : 8 - opcion, 0, kPartesHorca - 1);
}

void G012_Ahorcado::AlDespertar() {
    single_nivelJuego = plazas().nivel;
    if (!EsSingle()) return;
    engine::Log::Message("Nivel single: " + std::to_string(single_nivelJuego));
    // One player: the far side's copy, its clue and its counter are not needed.
    for (engine::GameObject* go : {panelLetrasGO2.Get(), panelPalabrasGO2.Get()})
        if (go) go->SetActive(false);
    // The text sits inside a tab, so the parent is hidden; hiding the text alone would leave an
    // empty tab on screen.
    if (pistaTextGO2 && pistaTextGO2->transform().parent()) pistaTextGO2->transform().parent()->gameObject().SetActive(false);
    if (textosContador[1] && textosContador[1]->transform().parent())
        textosContador[1]->transform().parent()->gameObject().SetActive(false);
    if (horcaGO) {
        // The scene lays the gallows on its side between two players; a quarter turn stands it up
        // for one.
        horcaGO->transform().Rotate({0, 0, -90});
        horcaGO->transform().SetPosition(posicionHorcaSingle);
    }
    if (marcadorMultiple) marcadorMultiple->gameObject().SetActive(false);
}

// Settles the limits and the language before the first word is dealt, because ReiniciarEscenario
// reads all of them.
void G012_Ahorcado::AlEmpezar() {
    const VariablesGlobales& globales = Comun::Globales();
    if (EsSingle()) {
        // The level is also the number of words: level 4 asks for four in a row.
        palabrasTotales = single_nivelJuego;
        maximoFallos = MaximoFallos(true, single_nivelJuego, 0);
    } else {
        if (marcadorMultiple) marcadorMultiple->CrearMarcador();
        // The starting player is drawn at random, from 0 to humanos - 1; the minimum of 1 keeps
        // the range from being empty.
        jugadorActual = engine::Random::Range(0, std::max(plazas().humanos, 1));
        if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
        maximoFallos = MaximoFallos(false, 1, globales.G012_NivelJuego);
        palabrasTotales = std::max(globales.G012_NumeroPalabras, 1);
    }
    // Just the exact code "en" shows the English object; another value falls back to the Spanish
    // one.
    const bool ingles = globales.G012_Idioma == "en";
    if (enGO) enGO->SetActive(ingles);
    if (esGO) esGO->SetActive(!ingles);
    palabrasJuegos = Utilidades::PalabrasJuegos::ParaIdioma(globales.G012_Idioma);
    // The buttons are made once and reused for each word, so they must exist before
    // ReiniciarEscenario resets their colour and state.
    CrearLetras(panelLetrasGO.Get());
    CrearLetras(panelLetrasGO2.Get());
    ReiniciarEscenario();
}

// Adds the buttons in the order of arrayLetrasEs. ClickLetra counts on this: child k of either
// panel is letter k, which is how it finds the twin of a pressed button.
void G012_Ahorcado::CrearLetras(engine::GameObject* panel) {
    if (!panel || !plantillaLetrasGO) return;
    // The listeners hold a Ref instead of a bare this, so a press that arrives once the game
    // object is gone finds null and does nothing.
    engine::Ref<G012_Ahorcado> yo = this;
    for (char letra : arrayLetrasEs) {
        engine::GameObject* boton = engine::Instantiate(*plantillaLetrasGO, &panel->transform());
        // The name carries the letter; ClickLetra reads it from there and not from the label.
        boton->name = std::string(1, letra);
        if (engine::Text* texto = TextoHijo0(*boton)) texto->text = boton->name;
        if (auto* b = boton->GetComponent<engine::Button>())
            b->onClick.AddListener([yo](engine::Button& pulsado) {
                if (G012_Ahorcado* juego = yo.Get()) juego->ClickLetra(&pulsado.gameObject());
            });
    }
}

// Deals the next word: clears the counts, resets gallows and buttons, picks the word and lays out
// its slots. It does not touch the turn, which the caller settles first.
void G012_Ahorcado::ReiniciarEscenario() {
    fallos = 0;
    aciertos = 0;
    // Starts at 0, so the first word shows as 1.
    palabraActual++;
    for (const auto& contador : textosContador)
        if (engine::Text* texto = contador.Get()) texto->text = std::to_string(palabraActual) + "/" + std::to_string(palabrasTotales);
    // Index of the part the next miss draws. Parts before it are drawn from the start, so that the
    // hanging miss completes the gallows whatever the allowance. With 7 misses allowed it is 11 -
    // 1 - 7 = 3: parts 0 to 2 are already there, and misses one to eight draw parts 3 to 10.
    indiceFallos = kPartesHorca - 1 - maximoFallos;
    if (horcaGO)
        for (int k = 0; k < horcaGO->transform().childCount(); ++k)
            if (auto* parte = horcaGO->transform().GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>())
                parte->color.a = k < indiceFallos ? kAlfaDibujada : kAlfaTenue;
    for (engine::GameObject* panel : {panelLetrasGO.Get(), panelLetrasGO2.Get()})
        for (engine::GameObject* boton : Hijos(panel)) {
            if (auto* imagen = boton->GetComponent<engine::Image>()) imagen->color = kBlanco;
            if (auto* b = boton->GetComponent<engine::Button>()) b->interactable = true;
        }
    // The pair is category first, word second; without a word list both are empty.
    const std::array<std::string, 2> elegida =
        palabrasJuegos ? palabrasJuegos->CategoriaYPalabraAleatoria() : std::array<std::string, 2>{"", ""};
    pista = elegida[0];
    palabra = elegida[1];
    for (engine::Text* texto : {pistaTextGO.Get(), pistaTextGO2.Get()})
        if (texto) texto->text = pista;
    RellenarPalabra(panelPalabrasGO.Get());
    RellenarPalabra(panelPalabrasGO2.Get());
    // Set last, so that presses count once the new word is fully in place.
    jugando = true;
}

// Replaces the slots of the previous word with one per letter, in word order, since ClickLetra
// reaches them by position.
void G012_Ahorcado::RellenarPalabra(engine::GameObject* panel) {
    if (!panel) return;
    for (engine::GameObject* hueco : Hijos(panel)) engine::Engine::Destroy(hueco);
    if (!plantillaLetraPalabraGO) return;
    // Centres the row on the panel. Five letters start at -96 * 4 / 2 = -192 and end at 192, with
    // the third slot at 0.
    const float inicio = -kPasoHueco * float(palabra.size() - 1) / 2.f;
    for (size_t k = 0; k < palabra.size(); ++k) {
        engine::GameObject* hueco = engine::Instantiate(*plantillaLetraPalabraGO, &panel->transform());
        // The slot remembers its letter in its name while the text stays empty; RegistrarFallos
        // uses both to find and reveal what was not guessed.
        hueco->name = std::string(1, palabra[k]);
        if (auto* rect = hueco->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {inicio + kPasoHueco * float(k), 0};
        if (engine::Text* texto = TextoHijo0(*hueco)) {
            texto->text.clear();
            texto->color = kBlanco;
        }
    }
}

// Handles a press from either side's buttons and updates both sides alike.
void G012_Ahorcado::ClickLetra(engine::GameObject* pulsado) {
    if (!jugando || !pulsado) return;
    auto* boton = pulsado->GetComponent<engine::Button>();
    // A letter already tried has its button off, so it cannot count as a second hit or miss.
    if (!boton || !boton->interactable || pulsado->name.empty()) return;
    const char letra = pulsado->name[0];
    const auto donde = std::find(arrayLetrasEs.begin(), arrayLetrasEs.end(), letra);
    if (donde == arrayLetrasEs.end()) return;
    const int k = int(donde - arrayLetrasEs.begin());
    // Positions of the letter in the word: 'A' in "CASA" gives 1 and 3, and both slots fill with
    // one press.
    std::vector<size_t> indices;
    for (size_t i = 0; i < palabra.size(); ++i)
        if (palabra[i] == letra) indices.push_back(i);
    const engine::Color color = indices.empty() ? kRojo : kVerde;
    // The pressed button and its copy on the other panel are switched off together, so the same
    // letter cannot be played again from the far side.
    for (engine::GameObject* panel : {panelLetrasGO.Get(), panelLetrasGO2.Get()}) {
        const std::vector<engine::GameObject*> botones = Hijos(panel);
        if (k >= int(botones.size())) continue;
        if (auto* b = botones[size_t(k)]->GetComponent<engine::Button>()) b->interactable = false;
        if (auto* imagen = botones[size_t(k)]->GetComponent<engine::Image>()) imagen->color = color;
    }
    if (indices.empty()) {
        RegistrarFallos();
        return;
    }
    for (engine::GameObject* panel : {panelPalabrasGO.Get(), panelPalabrasGO2.Get()}) {
        const std::vector<engine::GameObject*> huecos = Hijos(panel);
        for (size_t i : indices)
            if (i < huecos.size())
                if (engine::Text* texto = TextoHijo0(*huecos[i])) texto->text = std::string(1, letra);
    }
    RegistrarAciertos(int(indices.size()));
}

// Counts filled slots, not presses. For "CASA", 'A' adds 2, then 'C' and 'S' add 1 each and reach
// the length of 4.
void G012_Ahorcado::RegistrarAciertos(int num) {
    acerteLetra = true;
    aciertos += num;
    // The word goes on, and the same player keeps the turn.
    if (aciertos < int(palabra.size())) return;
    engine::Log::Message("ACERTASTE PALABRA");
    Sonar(audioPositivo);
    if (!EsSingle()) {
        SumarPuntos(jugadorActual, 1);
        if (marcadorMultiple) marcadorMultiple->ActualizarPuntuacion(int(Puntos(jugadorActual)));
    }
    // Must be cleared before the panel can be used, because ClickFinJuego ignores its button while
    // jugando is set.
    jugando = false;
    MostrarPanelFin(true);
}

void G012_Ahorcado::RegistrarFallos() {
    // Draws the part before the index moves on; the bounds check covers a gallows with fewer
    // children than expected.
    if (horcaGO && indiceFallos >= 0 && indiceFallos < horcaGO->transform().childCount())
        if (auto* parte = horcaGO->transform().GetChild(indiceFallos)->gameObject().GetComponent<engine::SpriteRenderer>())
            parte->color.a = kAlfaDibujada;
    acerteLetra = false;
    indiceFallos++;
    fallos++;
    // The allowance itself is still survived: with 7, the seventh miss plays on and the eighth
    // hangs.
    if (fallos <= maximoFallos) {
        // The hanging miss does not reach this line; its change of turn waits for ClickFinJuego.
        if (!EsSingle()) SiguienteJugador();
        return;
    }
    engine::Log::Message("AHORCADO");
    Sonar(audioNegativo);
    jugando = false;
    for (engine::GameObject* panel : {panelLetrasGO.Get(), panelLetrasGO2.Get()})
        for (engine::GameObject* boton : Hijos(panel))
            if (auto* b = boton->GetComponent<engine::Button>()) b->interactable = false;
    // Fills the slots still empty from their names, in red, so the missing letters stand out from
    // the guessed ones in white.
    for (engine::GameObject* panel : {panelPalabrasGO.Get(), panelPalabrasGO2.Get()})
        for (engine::GameObject* hueco : Hijos(panel))
            if (engine::Text* texto = TextoHijo0(*hueco); texto && texto->text.empty()) {
                texto->text = hueco->name;
                texto->color = kRojo;
            }
    MostrarPanelFin(false);
}

void G012_Ahorcado::MostrarPanelFin(bool ganada) {
    engine::GameObject* panel = panelFinJuegoGO.Get();
    if (!panel) return;
    // Child 0 and child 1 tell the two sides how the word ended.
    for (int k = 0; k < 2; ++k)
        if (engine::Transform* hijo = panel->transform().GetChild(k))
            if (auto* texto = hijo->gameObject().GetComponent<engine::Text>()) {
                texto->text = (ganada ? "✔ " : "✘ ") + palabra;
                texto->color = ganada ? kVerde : kRojo;
            }
    // The second text faces the far side, where nobody sits in Single.
    if (engine::Transform* segundo = panel->transform().GetChild(1)) segundo->gameObject().SetActive(!EsSingle());
    panel->SetActive(true);
}

void G012_Ahorcado::SiguienteJugador() {
    // With three players the turn goes 0, 1, 2 and back to 0; the minimum of 1 keeps it at 0 when
    // there are no humans.
    const int n = std::max(plazas().humanos, 1);
    jugadorActual = jugadorActual + 1 >= n ? 0 : jugadorActual + 1;
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
}

void G012_Ahorcado::ClickFinJuego() {
    // Only between words: the panel's button does nothing while a word runs or after the end.
    if (jugando || terminado()) return;
    if (panelFinJuegoGO) panelFinJuegoGO->SetActive(false);
    if (EsSingle()) {
        engine::Log::Message(std::to_string(palabraActual) + ":" + std::to_string(palabrasTotales));
        // No press has counted since the word ended, so acerteLetra still says whether it was won.
        // Single stops at the first lost word, and FinSingle receives true for a loss.
        if (palabraActual < palabrasTotales && acerteLetra) ReiniciarEscenario();
        else FinSingle(!acerteLetra);
        return;
    }
    if (palabraActual < palabrasTotales) {
        // A hanged player passes the turn here; the winner of a word starts the next one.
        if (!acerteLetra) SiguienteJugador();
        ReiniciarEscenario();
        return;
    }
    engine::Log::Message("FIN JUEGO DEVICE");
    Terminar();
}

// Silent when the object has no AudioSource or the clip is not set.
void G012_Ahorcado::Sonar(const engine::AudioClipRef& clip) {
    if (auto* audio = GetComponent<engine::AudioSource>(); audio && clip) audio->PlayOneShot(clip);
}

}  // namespace N012_Ahorcado
