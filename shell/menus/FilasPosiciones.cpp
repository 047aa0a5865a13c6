/*
 * Builds table rows from templates made in code and fills them in by child position. Plantilla
 * fixes the order of the cells, and Agregar clones a template and writes rank, player, score and
 * gain by that same order, so the two must change together. A caller clears the old rows with
 * Vaciar, asks AltoPara for a height that suits the row count, then adds the rows from first to
 * last.
 */
#include "shell/menus/FilasPosiciones.h"

#include <algorithm>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "shell/ui/Widgets.h"

namespace shell {

engine::TemplateRef FilasPosiciones::Plantilla(bool conGanancia) {
    return engine::MakeTemplate(conGanancia ? "FilaTorneo" : "FilaPosicion", [conGanancia](engine::GameObject& raiz) {
        auto* rt = raiz.AddComponent<engine::RectTransform>();
        rt->sizeDelta = {0, 80};
        auto* fondo = raiz.AddComponent<engine::Image>();
        fondo->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.3f);
        fondo->color = Estilo::kPanelClaro;
        fondo->raycastTarget = false;
        engine::Transform& t = raiz.transform();
        // The score cell stops at 0.78 to leave room for the gain cell that begins at 0.8; without
        // one it runs on to 0.96.
        const float finPuntos = conGanancia ? 0.78f : 0.96f;

        auto* puesto = Widgets::Caja("Puesto", t, Ancla::Region({0, 0}, {0.2f, 1}, 16, 0, 0, 0));
        Widgets::Texto("Texto", puesto->transform(), Ancla::Llenar(), "1.", Estilo::kNormal,
                       engine::TextAlign::MiddleLeft);

        engine::Image* color = Widgets::Panel("Color", t, Ancla::Region({0.22f, 0.1f}, {0.46f, 0.9f}),
                                              engine::Color::grey(), 0.5f);
        color->raycastTarget = false;
        Widgets::Texto("Texto", color->transform(), Ancla::Llenar(), "1", Estilo::kNormal);

        auto* puntos = Widgets::Caja("Puntos", t, Ancla::Region({0.5f, 0}, {finPuntos, 1}));
        Widgets::Texto("Texto", puntos->transform(), Ancla::Llenar(), "0", Estilo::kNormal,
                       engine::TextAlign::MiddleRight);

        if (conGanancia) {
            auto* ganancia = Widgets::Caja("Ganancia", t, Ancla::Region({0.8f, 0}, {1, 1}, 0, 16, 0, 0));
            Widgets::Texto("Texto", ganancia->transform(), Ancla::Llenar(), "+0", Estilo::kPequeno,
                           engine::TextAlign::MiddleRight, engine::Color::FromBytes(120, 230, 120));
        }
    });
}

engine::GameObject* FilasPosiciones::Agregar(const engine::Template& plantilla, engine::Transform& padre,
                                             const Fila& fila, float alto) {
    engine::GameObject* objeto = engine::Instantiate(plantilla, &padre);
    objeto->name = plantilla.name + std::to_string(fila.indice);
    if (auto* rt = objeto->GetComponent<engine::RectTransform>()) rt->sizeDelta = {0, alto};
    // Text shrinks with the row: at 30 units high it is at most 18.6, and tall rows stop at the
    // normal size.
    const float letra = std::min(Estilo::kNormal, alto * 0.62f);

    // A cell the row lacks is skipped, so a standings row, which has no child 3, goes through the
    // same calls as a tournament row.
    auto escribir = [&](int hijo, const std::string& texto) {
        if (engine::GameObject* celda = Widgets::Hijo(*objeto, hijo)) {
            if (engine::Text* t = Widgets::TextoDeHijo(*celda, 0)) {
                t->text = texto;
                t->fontSize = hijo == 3 ? std::min(Estilo::kPequeno, letra) : letra;
            }
        }
    };
    // Indices count from 0 but are shown from 1: index 0 with player 2 reads "1." and "3".
    escribir(0, std::to_string(fila.indice + 1) + ".");
    if (engine::GameObject* color = Widgets::Hijo(*objeto, 1))
        if (auto* imagen = color->GetComponent<engine::Image>()) imagen->color = ColorJugador(fila.jugador);
    escribir(1, std::to_string(fila.jugador + 1));
    escribir(2, fila.puntos);
    Widgets::Mostrar(Widgets::Hijo(*objeto, 2), fila.mostrarPuntos);
    escribir(3, fila.ganancia);
    objeto->SetActive(true);
    return objeto;
}

float FilasPosiciones::AltoPara(int filas, float altoDisponible) {
    if (filas <= 0) return 86.f;
    // Each row's share less the 6 units of spacing, held between 30 and 86. In 620 units, 4 rows
    // give 149 and so 86, 10 rows give 56, and 20 rows give 25 and so 30.
    return std::clamp(altoDisponible / float(filas) - 6.f, 30.f, 86.f);
}

engine::Color FilasPosiciones::ColorJugador(int jugador) {
    if (const VariablesGlobales* globales = VariablesGlobales::instance.Get()) return globales->ColorJugador(jugador);
    return engine::Color::grey();
}

void FilasPosiciones::Vaciar(engine::Transform& padre) {
    // Goes through a copy of the child list, so destroying rows cannot disturb the loop.
    for (engine::Transform* hijo : std::vector(padre.children())) engine::Destroy(&hijo->gameObject());
}

}  // namespace shell
