/*
 * Keeps one set of dot objects as children and moves them onto the current route on each showing,
 * instead of creating them again.
 */
#include "games/sports/026_PathBezier/Puntos.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace N026_PathBezier {

void Puntos::Crear() {
    // Counting the children lets both Start and MostrarPath call this: only missing dots are
    // added.
    if (!prefabPunto || transform().childCount() >= puntos) return;
    while (transform().childCount() < puntos) engine::Instantiate(*prefabPunto, &transform());
}

void Puntos::Start() {
    Crear();
    // Hidden until a route is shown.
    if (!ruta) gameObject().SetActive(false);
}

void Puntos::MostrarPath() {
    Crear();
    if (const engine::BezierPath* camino = ruta.Get()) {
        const float largo = camino->length();
        // Dividing by the number of dots keeps the last off the first on a closed route: at length
        // 20, 200 dots stand 0.1 apart and end at 19.9.
        for (int k = 0; k < puntos; ++k)
            if (engine::Transform* punto = transform().GetChild(k))
                punto->SetPosition(camino->GetPointAtDistance(float(k) * largo / float(puntos), end));
    }
    gameObject().SetActive(true);
}

void Puntos::OcultarPath() { gameObject().SetActive(false); }

}  // namespace N026_PathBezier
