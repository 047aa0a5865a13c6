/*
 * Maps player numbers to the six seat boards and writes on them. Awake collects the child objects
 * by slot and places them; ConfigurarMarcadores then fills the table from players to slots, which
 * CambiarTexto and OcultarMarcador go through. Until it has run the table is the identity, so
 * player n means slot n. MarcadorDeAsiento and TextoDeAsiento take a slot directly and bypass the
 * table.
 */
#include "framework/scoreboards/Marcadores.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
engine::Text* TextoDe(const engine::GameObject* marcador) {
    if (!marcador || marcador->transform().children().empty()) return nullptr;
    return marcador->transform().children().front()->gameObject().GetComponentInChildren<engine::Text>(true);
}
}  // namespace

void Marcadores::Awake() {
    RecogerMarcadores();
    PosicionarMarcadores(110, 30);
}

void Marcadores::RecogerMarcadores() {
    const auto& hijos = transform().children();
    // Slots beyond the last child are set to null, and the methods that use them skip them.
    for (size_t k = 0; k < Asientos::kNumeroAsientos; ++k)
        marcadores[k] = k < hijos.size() ? &hijos[k]->gameObject() : nullptr;
}

engine::GameObject* Marcadores::MarcadorDeAsiento(int asiento) const {
    if (asiento < 0 || asiento >= Asientos::kNumeroAsientos) return nullptr;
    return marcadores[size_t(asiento)].Get();
}

std::string Marcadores::TextoDeAsiento(int asiento) const {
    const engine::Text* texto = TextoDe(MarcadorDeAsiento(asiento));
    return texto ? texto->text : std::string();
}

// The -1 is passed straight on to MarcadorDeAsiento, which turns it into null, so a call for a
// player without a seat is logged and then has no effect.
int Marcadores::AsientoDe(int indice, const char* operacion) const {
    if (!Asientos::EsJugadorConAsiento(indice)) {
        engine::Log::Warning(std::string("Marcadores.") + operacion + ": player " + std::to_string(indice) +
                             " has no seat (0-5)");
        return -1;
    }
    return transformacion[size_t(indice)];
}

void Marcadores::PosicionarMarcadores(int dHor, int dVer) {
    // An empty slot causes a new collection first, which covers a call made before Awake.
    if (std::any_of(marcadores.begin(), marcadores.end(), [](const auto& m) { return !m; })) RecogerMarcadores();
    const float h = float(dHor), v = float(dVer);
    // Slots 3 to 5 are slots 0 to 2 with both signs reversed. With (110, 30), slot 0 is at (220,
    // 30) and slot 3 at (-220, -30), while slot 2 is at (-30, 220) and slot 5 at (30, -220).
    const engine::Vector2 posiciones[Asientos::kNumeroAsientos] = {{2 * h, v},   {h, v},   {-v, 2 * h},
                                                                   {-2 * h, -v}, {-h, -v}, {v, -2 * h}};
    for (int asiento = 0; asiento < Asientos::kNumeroAsientos; ++asiento) {
        engine::GameObject* marcador = MarcadorDeAsiento(asiento);
        if (auto* rect = marcador ? marcador->GetComponent<engine::RectTransform>() : nullptr)
            rect->anchoredPosition = posiciones[asiento];
    }
}

void Marcadores::ConfigurarMarcadores(int numMarcadores, std::span<const engine::Color> arrayColores) {
    if (std::any_of(marcadores.begin(), marcadores.end(), [](const auto& m) { return !m; })) RecogerMarcadores();
    numeroMarcadores = numMarcadores;
    Asientos::AsignarTransformacion(numMarcadores, transformacion);
    // Goes through all six players, seated or not, so a smaller count than last time also hides
    // the boards no longer needed. The table has to be filled before this loop, as it decides
    // which board each player gets.
    for (int i = 0; i < Asientos::kNumeroAsientos; ++i) {
        engine::GameObject* marcador = MarcadorDeAsiento(transformacion[size_t(i)]);
        if (!marcador) continue;
        if (i < numMarcadores) {
            // A player beyond the end of the colour list gets grey instead of a read past the
            // span.
            const engine::Color color = size_t(i) < arrayColores.size() ? arrayColores[size_t(i)] : engine::Color::grey();
            if (auto* imagen = marcador->GetComponent<engine::Image>()) imagen->color = color.WithAlpha(kTransparencia);
            marcador->SetActive(true);
        } else {
            marcador->SetActive(false);
        }
    }
}

void Marcadores::CambiarTexto(int indice, const std::string& texto) {
    if (engine::Text* destino = TextoDe(MarcadorDeAsiento(AsientoDe(indice, "CambiarTexto")))) destino->text = texto;
}

void Marcadores::OcultarMarcador(int indice) {
    if (engine::GameObject* marcador = MarcadorDeAsiento(AsientoDe(indice, "OcultarMarcador"))) marcador->SetActive(false);
}
