/*
 * Builds the scrolling column of player tabs and wires it to its MarcadorMultiple.
 * CrearMarcadorMultiple lays out the view and its content, then gives the component the sprites,
 * the number sounds and a tab template. No tab is made here: ConstruirPestana is only the recipe
 * stored in that template.
 */
#include "games/common/PanelMarcadorMultiple.h"

#include <string>
#include <vector>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ui/Widgets.h"

namespace Comun {
namespace {
constexpr float kAltoPestana = 104;
constexpr float kSeparacion = 6;
constexpr int kNumerosHablados = 16;
// A tab waiting for its turn shows its colour dimmed.
constexpr engine::Color kApagada{0.5f, 0.5f, 0.5f, 0.8f};

// A stand-in for a spoken number: n short rising beeps, so a player hears whose turn it is.
std::vector<float> NumeroHablado(int n) {
    std::vector<float> muestras;
    // The beep count is n % 4 + 1, which keeps a clip under half a second, and the pitch tells
    // apart equal counts. Number 0 gives one beep at 520 Hz, 4 one at 680 Hz, and 5 two at 720 Hz.
    for (int k = 0; k <= n % 4; ++k) {
        engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(520.f + 40.f * float(n), 0.07f));
        engine::ClipSynth::Append(muestras, engine::ClipSynth::Silence(0.04f));
    }
    return muestras;
}

void ConstruirPestana(engine::GameObject& raiz) {
    auto* rect = raiz.AddComponent<engine::RectTransform>();
    // The 20 units less than the column are its left and right padding of 10 each.
    rect->sizeDelta = {kAnchoMarcadorMultiple - 20, kAltoPestana};
    auto* fondo = raiz.AddComponent<engine::Image>();
    fondo->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.25f, kApagada);
    fondo->raycastTarget = false;
    // Keeps a tab silent when it is created; its sound has to be started by code.
    raiz.AddComponent<engine::AudioSource>()->playOnAwake = false;
    // Child 0 the player's number, child 1 his score (each text one level down, as the tabs read them).
    engine::RectTransform* etiqueta = shell::Widgets::Caja("Etiqueta", raiz.transform(),
                                                           shell::Ancla::Punto({0, 0.5f}, {8, 0}, {70, 90}));
    shell::Widgets::Texto("Texto", etiqueta->transform(), shell::Ancla::Llenar(), "", 58, engine::TextAlign::MiddleCenter,
                          engine::Color::white());
    engine::RectTransform* puntos = shell::Widgets::Caja("Puntos", raiz.transform(),
                                                         shell::Ancla::Punto({1, 0.5f}, {-32, 0}, {70, 90}));
    shell::Widgets::Texto("Texto", puntos->transform(), shell::Ancla::Llenar(), "", 50, engine::TextAlign::MiddleCenter,
                          engine::Color::white());
}
}  // namespace

MarcadorMultiple* CrearMarcadorMultiple(engine::Transform& lienzo) {
    // Each visible tab brings one gap, and the last term adds the one left over, since the padding
    // above and below is also kSeparacion. Four tabs would need 4 * 110 + 6 = 446.
    const float alto = MarcadorMultiple::kPestanasVisibles * (kAltoPestana + kSeparacion) + kSeparacion;
    engine::Image* vista = shell::Widgets::Panel("MarcadorMultiple", lienzo,
                                                 shell::Ancla::Punto({1, 0.5f}, {-8, 0}, {kAnchoMarcadorMultiple, alto}),
                                                 engine::Color(0, 0, 0, 0.35f), 0.1f);
    auto* scroll = vista->gameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform* contenido = engine::RectTransform::Create("Contenido", &vista->transform());
    // Anchors along the top edge and a pivot at the top make the content grow downwards, so the
    // first tab keeps its place as others are added.
    contenido->anchorMin = {0, 1};
    contenido->anchorMax = {1, 1};
    contenido->pivot = {0.5f, 1};
    // With the anchors stretched sideways, a width of 0 means exactly as wide as the view.
    contenido->sizeDelta = {0, alto};
    auto* columna = contenido->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    columna->spacing = kSeparacion;
    columna->padding = {10, 10, kSeparacion, kSeparacion};
    // The content's height follows its tabs; left at the starting height, extra tabs would lie
    // outside the range that scrolls.
    columna->fitHeightToChildren = true;
    scroll->content = contenido;

    auto* marcador = vista->gameObject().AddComponent<MarcadorMultiple>();
    // The component is given its content and scroll view here, so both have to exist before this
    // point.
    marcador->contenidoGO = &contenido->gameObject();
    marcador->scrollRect = scroll;
    // Same shape as the dimmed sprite, so switching between the two changes the tab's colour and
    // not its outline.
    marcador->pestanaOn = engine::Sprite::RoundedRectangle({1, 1}, 0.25f);
    marcador->pestanaOn.name = "on";
    marcador->pestanaOff = engine::Sprite::RoundedRectangle({1, 1}, 0.25f, kApagada);
    marcador->pestanaOff.name = "off";
    // Clips are stored from index 0 but named from 1: index 0 holds "Numero1".
    for (int n = 0; n < kNumerosHablados; ++n)
        marcador->numerosIngles.push_back(engine::AudioClip::FromSamples("Numero" + std::to_string(n + 1), NumeroHablado(n)));
    marcador->plantillaMarcador = engine::MakeTemplate("PestanaJugador", ConstruirPestana);
    return marcador;
}

}  // namespace Comun
