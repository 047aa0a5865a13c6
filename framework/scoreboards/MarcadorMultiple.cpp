/*
 * Runs a column of player tabs in which tab n is child n of the content object. CrearMarcador has
 * to come first, as it makes the tabs and sets the player count; AsignarPlayerActual then picks
 * the current tab, and ActualizarPuntuacion writes to that one. Dropping a player only hides his
 * tab, so the indices of the others stay valid, and the shown state of the tabs is the sole record
 * of who is still in. The turn search, the count and the scrolling all read it.
 */
#include "framework/scoreboards/MarcadorMultiple.h"

#include <string>

#include "framework/state/VariablesGlobales.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Child `hijo` of a tab, whose first child holds a text.
engine::Text* TextoDeHijo(const engine::GameObject* pestana, size_t hijo) {
    if (!pestana || pestana->transform().children().size() <= hijo) return nullptr;
    const engine::GameObject& parte = pestana->transform().children()[hijo]->gameObject();
    if (parte.transform().children().empty()) return nullptr;
    return parte.transform().children().front()->gameObject().GetComponentInChildren<engine::Text>(true);
}
}  // namespace

// Every access by player number goes through this range check, so -1, the value of playerActual
// before the first turn, gives null like any number past the last child.
engine::GameObject* MarcadorMultiple::Pestana(int n) const {
    const engine::GameObject* contenido = contenidoGO.Get();
    if (!contenido || n < 0 || size_t(n) >= contenido->transform().children().size()) return nullptr;
    return &contenido->transform().children()[size_t(n)]->gameObject();
}

std::string MarcadorMultiple::Etiqueta(int n) const {
    const engine::Text* texto = TextoDeHijo(Pestana(n), 0);
    return texto ? texto->text : std::string();
}

std::string MarcadorMultiple::Puntuacion(int n) const {
    const engine::Text* texto = TextoDeHijo(Pestana(n), 1);
    return texto ? texto->text : std::string();
}

bool MarcadorMultiple::Mostrada(int n) const {
    const engine::GameObject* pestana = Pestana(n);
    return pestana && pestana->activeSelf();
}

void MarcadorMultiple::CrearMarcador() {
    engine::GameObject* contenido = contenidoGO.Get();
    if (!contenido || !plantillaMarcador) {
        engine::Log::Warning("MarcadorMultiple: no content or tab template to build the tabs");
        return;
    }
    const VariablesGlobales* globales = VariablesGlobales::instance.Get();
    if (!globales) {
        engine::Log::Warning("MarcadorMultiple: no global state to tell the player count");
        return;
    }
    numPlayers = globales->numeroJugadores;
    // Player i is later found as child i, which relies on the content having no other children
    // before the tabs are made.
    for (int i = 0; i < numPlayers; ++i) {
        engine::GameObject* pestana = engine::Instantiate(*plantillaMarcador, &contenido->transform());
        pestana->name = std::to_string(i) + "_Jugador";
        if (auto* voz = pestana->GetComponent<engine::AudioSource>()) {
            // The number is spoken when the tab becomes current, not when it appears.
            voz->playOnAwake = false;
            if (size_t(i) < numerosIngles.size())
                voz->clip = numerosIngles[size_t(i)];
            else
                engine::Log::Warning("MarcadorMultiple: no spoken number for player " + std::to_string(i));
        }
        if (auto* imagen = pestana->GetComponent<engine::Image>()) imagen->color = globales->ColorJugador(i);
        if (engine::Text* etiqueta = TextoDeHijo(pestana, 0)) etiqueta->text = std::to_string(i + 1);
        if (engine::Text* puntos = TextoDeHijo(pestana, 1)) puntos->text = std::string("0");
    }
}

// The shift is relative to where the label and score are now, so calls must alternate between on
// and off: two in a row with true would leave them 50 to the right instead of 25.
void MarcadorMultiple::Resaltar(int n, bool encendida) {
    engine::GameObject* pestana = Pestana(n);
    if (!pestana) return;
    if (auto* imagen = pestana->GetComponent<engine::Image>()) imagen->sprite = encendida ? pestanaOn : pestanaOff;
    const float paso = encendida ? kDesplazamientoResaltado : -kDesplazamientoResaltado;
    const auto& partes = pestana->transform().children();
    for (size_t k = 0; k < partes.size() && k < 2; ++k)
        if (auto* rect = partes[k]->gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition.x += paso;
}

// Scrolls by the number of shown tabs before n, since hidden ones take no part in the count. The
// position is 1 while fewer than 8 come before, and 0 once n is among the last. With 16 shown, n =
// 7 gives 1, n = 8 gives 1 - 8/16 = 0.5, and n = 9 gives 0 because 9 > 16 - 8.
void MarcadorMultiple::Desplazar(int n) {
    engine::ScrollRect* vista = scrollRect.Get();
    if (!vista) return;
    int mostradas = 0, antes = 0;
    const int total = contenidoGO ? int(contenidoGO->transform().children().size()) : 0;
    for (int k = 0; k < total; ++k) {
        if (!Mostrada(k)) continue;
        ++mostradas;
        if (k < n) ++antes;
    }
    // A hidden tab has no place among the shown ones, so the view goes back to position 1.
    if (!Mostrada(n)) antes = 0;
    float posicion = 1.f;
    if (antes >= kPestanasVisibles)
        posicion = (mostradas < 1 || antes > mostradas - kPestanasVisibles) ? 0.f : 1.f - float(antes) / float(mostradas);
    vista->SetVerticalNormalizedPosition(posicion);
}

void MarcadorMultiple::AsignarPlayerActual(int n) {
    if (!Pestana(n)) {
        engine::Log::Warning("MarcadorMultiple: player " + std::to_string(n) + " has no tab");
        return;
    }
    // The old tab is switched off before the new one is switched on. Choosing the current player
    // again thus moves his texts 25 back and 25 forward, with no net shift.
    if (playerActual >= 0) Resaltar(playerActual, false);
    playerActual = n;
    Resaltar(n, true);
    if (auto* voz = Pestana(n)->GetComponent<engine::AudioSource>(); voz && voz->isActiveAndEnabled()) voz->Play();
    Desplazar(n);
}

void MarcadorMultiple::ActualizarPuntuacion(int n) {
    engine::Text* puntos = TextoDeHijo(Pestana(playerActual), 1);
    if (!puntos) {
        engine::Log::Warning("MarcadorMultiple: no current player to score");
        return;
    }
    puntos->text = std::to_string(n);
}

// Tries the other numPlayers - 1 tabs in order and never the current one. With 4 players and
// player 2 current it looks at 3, 0 and 1; if all are hidden, or there is just one player, the
// result is -1. It also works when the current player's own tab has been hidden, because the
// search starts from his index.
int MarcadorMultiple::SiguientePlayerActivo() const {
    if (playerActual < 0 || numPlayers <= 0) return -1;
    int k = playerActual;
    for (int intento = 0; intento < numPlayers - 1; ++intento) {
        k = k + 1 >= numPlayers ? 0 : k + 1;
        if (Mostrada(k)) return k;
    }
    return -1;
}

int MarcadorMultiple::NumeroPlayersActivos() const {
    int mostradas = 0;
    // Stops at the first index without a tab; a hidden tab still exists, so it is skipped without
    // ending the loop.
    for (int k = 0; Pestana(k); ++k)
        if (Mostrada(k)) ++mostradas;
    return mostradas;
}

// The current player stays the same even when it is his tab that is hidden; the caller passes the
// turn on.
void MarcadorMultiple::DesactivarPlayer(int n) {
    if (engine::GameObject* pestana = Pestana(n))
        pestana->SetActive(false);
    else
        engine::Log::Warning("MarcadorMultiple: player " + std::to_string(n) + " has no tab");
}
