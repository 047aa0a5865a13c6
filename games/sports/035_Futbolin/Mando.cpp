/*
 * Fills a rod with its figures and reports how far they reach. The figures are added from top to
 * bottom, and YArriba and YAbajo depend on that order, taking the first and last child.
 */
#include "games/sports/035_Futbolin/Mando.h"

#include "games/sports/035_Futbolin/Futbolista.h"
#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace N035_Futbolin {

void Mando::Awake() {
    if (!futbolistasGO && transform().childCount() > 0) futbolistasGO = &transform().GetChild(0)->gameObject();
}

// Divides the bar into n + 1 equal gaps, leaving one free at each end. With a bar of 6, three
// figures stand at y 1.5, 0 and -1.5, and a single one at 0.
void Mando::ConfigurarMando(int numeroFutbolistas, bool equipoLocal) {
    G035_Futbolin* juego = G035_Futbolin::instance.Get();
    if (numeroFutbolistas <= 0 || !juego || !juego->prefabFutbolista || !futbolistasGO) return;
    float a = barra / 2;
    for (int k = 0; k < numeroFutbolistas; ++k) {
        engine::GameObject* figura = engine::Instantiate(*juego->prefabFutbolista, &futbolistasGO->transform());
        if (auto* futbolista = figura->GetComponent<Futbolista>()) futbolista->equipoLocal = equipoLocal;
        a -= barra / float(numeroFutbolistas + 1);
        figura->transform().SetLocalPosition({0, a, 0});
    }
}

float Mando::YArriba() const {
    if (!futbolistasGO || futbolistasGO->transform().childCount() == 0) return transform().position().y;
    return futbolistasGO->transform().GetChild(0)->position().y;
}

// World y, so it follows the rod as it moves.
float Mando::YAbajo() const {
    if (!futbolistasGO || futbolistasGO->transform().childCount() == 0) return transform().position().y;
    const engine::Transform& figuras = futbolistasGO->transform();
    return figuras.GetChild(figuras.childCount() - 1)->position().y;
}

}  // namespace N035_Futbolin
