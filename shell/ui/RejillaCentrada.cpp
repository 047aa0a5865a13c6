/*
 * Arranges children in a grid worked out from the element's width. ApplyLayout takes the column
 * count from Columnas, derives the cell size and row count, places each child from the top-left
 * corner, and last hands the total height to FitHeight.
 */
#include "shell/ui/RejillaCentrada.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace shell {

int RejillaCentrada::Columnas(int hijos) const {
    const auto* own = GetComponent<engine::RectTransform>();
    if (!own) return 1;
    const float interior = own->rect().width() - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 948 wide
    // with 300 cells and 24 gaps gives 972 / 324 = 3. The small addend keeps rounding from losing
    // a column that fits exactly.
    const int cabe = int(std::floor((interior + spacing.x) / (anchoMinimo + spacing.x) + 1e-4f));
    // At least 1 even with no children or no room, because ApplyLayout divides by it.
    return std::clamp(std::min(cabe, hijos), 1, std::max(1, columnasMaximas));
}

void RejillaCentrada::ApplyLayout() {
    const auto children = LayoutChildren();
    const auto* own = GetComponent<engine::RectTransform>();
    if (!own) return;
    const int total = int(children.size());
    const int n = Columnas(total);
    const float interior = own->rect().width() - padding.left - padding.right;
    const float ancho = std::clamp((interior - spacing.x * float(n - 1)) / float(n), 1.f, anchoMaximo);
    const float alto = altoFijo > 0 ? altoFijo : ancho * proporcion;
    const int filas = (total + n - 1) / n;
    const float contenido = filas > 0 ? float(filas) * alto + float(filas - 1) * spacing.y : 0.f;
    const float interiorAlto = own->rect().height() - padding.top - padding.bottom;
    const float y0 = padding.top + (centrarVertical && !fitHeightToChildren ? std::max(0.f, (interiorAlto - contenido) * 0.5f) : 0.f);
    for (int i = 0; i < total; ++i) {
        const int columna = i % n;
        const int fila = i / n;
        // The last row may be short and is centred on its own count: 7 children in 3 columns leave
        // 1 there.
        const int enFila = std::min(n, total - fila * n);
        const float usado = float(enFila) * ancho + float(enFila - 1) * spacing.x;
        const float x0 = padding.left + std::max(0.f, (interior - usado) * 0.5f);
        PlaceChild(*children[size_t(i)], {x0 + float(columna) * (ancho + spacing.x), y0 + float(fila) * (alto + spacing.y)},
                   {ancho, alto});
    }
    FitHeight(padding.top + contenido + padding.bottom);
}

}  // namespace shell
