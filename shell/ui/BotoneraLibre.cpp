#include "shell/ui/BotoneraLibre.h"

#include <algorithm>
#include <cmath>

#include "framework/controls/AsientosPantalla.h"
#include "platform/ui/RectTransform.h"

namespace shell {
namespace {
using engine::UiRect;
using engine::Vector2;

// How far a seat slot reaches from its corner or from the middle of its edge, stick or button alike.
constexpr float kAsientoAncho =
    std::max(AsientosPantalla::kMargenJoystick.x + AsientosPantalla::kLadoJoystick * 0.5f,
             AsientosPantalla::kMargenBoton.x + AsientosPantalla::kLadoBoton * 0.5f);
constexpr float kAsientoAlto =
    std::max(AsientosPantalla::kMargenJoystick.y + AsientosPantalla::kLadoJoystick * 0.5f,
             AsientosPantalla::kMargenBoton.y + AsientosPantalla::kLadoBoton * 0.5f);
constexpr float kAsientoMedio = std::max(AsientosPantalla::kLadoJoystick, AsientosPantalla::kLadoBoton) * 0.5f;

// Rows of cells `ancho` wide between x and x + ancho, stacked from `arriba` down to `abajo` (y up).
void Columna(float x, float ancho, float abajo, float arriba, std::vector<UiRect>& celdas) {
    const float alto = BotoneraLibre::kAltoCelda, paso = alto + BotoneraLibre::kEspacio;
    const int filas = int(std::floor((arriba - abajo + BotoneraLibre::kEspacio) / paso));
    if (filas <= 0 || ancho <= 0) return;
    // Centred in the room the column has.
    const float sobra = (arriba - abajo) - (float(filas) * paso - BotoneraLibre::kEspacio);
    float techo = arriba - sobra * 0.5f;
    for (int i = 0; i < filas; ++i, techo -= paso) celdas.push_back(UiRect{{x, techo - alto}, {ancho, alto}});
}
}  // namespace

std::vector<UiRect> BotoneraLibre::Celdas(Vector2 pantalla) {
    std::vector<UiRect> celdas;
    const float w = pantalla.x, h = pantalla.y;
    // The two gaps between the bottom corner seats and the middle one, two rows each, read row by row.
    const float desde = kAsientoAncho + kHolgura, hasta = w * 0.5f - kAsientoMedio - kHolgura;
    const float hueco = hasta - desde;
    if (hueco >= 300.f && 2 * kAltoCelda + kEspacio <= kAsientoAlto) {
        const float ancho = std::min(hueco, kAnchoMaximo);
        const float izquierda = desde + (hueco - ancho) * 0.5f, derecha = w - izquierda - ancho;
        const float arriba = kHolgura + 2 * kAltoCelda + kEspacio;
        for (float techo : {arriba, arriba - kAltoCelda - kEspacio})
            for (float x : {izquierda, derecha}) celdas.push_back(UiRect{{x, techo - kAltoCelda}, {ancho, kAltoCelda}});
    }
    // Down each side edge, between the seats of its two corners.
    const float ancho = kAsientoAncho - kHolgura, abajo = kAsientoAlto + kHolgura, arriba = h - kAsientoAlto - kHolgura;
    Columna(kHolgura, ancho, abajo, arriba, celdas);
    Columna(w - kHolgura - ancho, ancho, abajo, arriba, celdas);
    return celdas;
}

void BotoneraLibre::ApplyLayout() {
    const auto* own = GetComponent<engine::RectTransform>();
    if (!own) return;
    const UiRect marco = own->rect();
    const std::vector<UiRect> celdas = Celdas(marco.size);
    const auto hijos = LayoutChildren();
    for (size_t i = 0; i < hijos.size(); ++i) {
        const size_t c = size_t(std::max(primeraCelda, 0)) + i;
        if (c >= celdas.size()) break;  // more buttons than free places: the rest stay where they are
        const UiRect& celda = celdas[c];
        // PlaceChild measures from the element's top-left corner, y down.
        PlaceChild(*hijos[i], {celda.min.x, marco.size.y - celda.max().y}, celda.size);
    }
}

}  // namespace shell
