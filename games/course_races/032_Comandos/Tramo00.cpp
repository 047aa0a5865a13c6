/*
 * Fills a section of parked cars once, when it starts. Start settles whether this is the opening
 * section, then measures the box, because the zombie and pickup steps read it. ColocarObstaculos
 * clones cars into the group and then lines up all of the group's children, the first car
 * included. The opening section gets zombies over a cut-down range and stops there; an ordinary
 * one goes on to pickups and barrels.
 */
#include "games/course_races/032_Comandos/Tramo00.h"

#include <algorithm>

#include "games/course_races/032_Comandos/Enemigo.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N032_Comandos {

using engine::Random;

bool Tramo00::EsInicio() const {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    // The section counts itself, so a lone one gives 1. With no game or no container the answer is
    // false and the section fills as an ordinary one.
    return juego && juego->cadena.tramosGO && juego->cadena.tramosGO->transform().childCount() < 2;
}

void Tramo00::Start() {
    const bool inicio = EsInicio();
    Medir();
    ColocarObstaculos(inicio);
    if (inicio) {
        // Ten to twenty zombies, all beyond the view's leading edge when play begins.
        const G032_Comandos* juego = G032_Comandos::instance.Get();
        const float minX = bounds().min().x;
        // If the edge lies left of the section, max collapses the range to minX instead of
        // inverting it.
        const float maxX = std::max(minX, juego->Bordes().izquierdo - Enemigo::kAlcanceVista);
        CrearEnemigos(10.f, 20.f, minX, maxX);
        for (engine::GameObject* grupo : {vidasGO.Get(), barrilesGO.Get(), velocidadesGO.Get(), disparosGO.Get()})
            if (grupo)
                for (engine::Transform* hijo : grupo->transform().children()) hijo->gameObject().SetActive(false);
        return;
    }
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    Dispersar(barrilesGO.Get());
    ColocarVelocidades();
    ColocarDisparos();
}

void Tramo00::ColocarObstaculos(bool inicio) {
    if (!obstaculosGO || obstaculosGO->transform().childCount() == 0) return;
    engine::Transform& grupo = obstaculosGO->transform();
    engine::GameObject& primero = grupo.GetChild(0)->gameObject();
    // Added to the car already in the group: two cars in the opening section, six elsewhere.
    const int copias = inicio ? 1 : kCopias;
    for (int i = 0; i < copias; ++i) {
        if (!prefabVehiculo) break;
        engine::GameObject* copia = engine::Instantiate(*prefabVehiculo, &grupo);
        auto* dibujo = copia->GetComponent<engine::SpriteRenderer>();
        if (dibujo && !vehiculos.empty())
            dibujo->sprite = vehiculos[size_t(Random::Range(0, int(vehiculos.size())))];
        // A collider shaped to the car it now is.
        auto* forma = copia->AddComponent<engine::PolygonCollider2D>();
        if (dibujo) {
            const engine::Vector2 min = dibujo->sprite.localMin();
            const engine::Vector2 max = min + dibujo->sprite.size;
            forma->SetPoints({{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}});
        }
    }
    const float x0 = primero.transform().localPosition().x;
    for (int i = 0; i < grupo.childCount(); ++i) {
        engine::Transform& hijo = *grupo.GetChild(i);
        const float y = Random::Range(-kAltoFila, kAltoFila);
        // With x0 = -10, six cars stand at x = -10, -6, -2, 2, 6 and 10.
        hijo.SetLocalPosition({x0 + kSeparacion * float(i), y, hijo.localPosition().z});
        GiroAleatorio(hijo);
    }
}

}  // namespace N032_Comandos
