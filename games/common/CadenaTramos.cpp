/*
 * Keeps a scrolling view covered by tracking two x positions: where the next section goes, and
 * when the oldest one can be dropped. Empezar has to run first, because it sets both from the
 * scene's own section; Actualizar then compares them with the view and calls SpawnTramo or
 * DestruirTramo. A spawn passes through AnadirTramo to ColocarTramo, which pushes bordeUltimo on,
 * while a drop moves bordePrimero. Both rely on the children of tramosGO staying in age order,
 * oldest at index 0.
 */
#include "games/common/CadenaTramos.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace Comun {

using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

Bounds CadenaTramos::GetMaxBounds(const GameObject& g) {
    // The box starts as a point at the object's position, so an object without active renderers
    // measures zero wide.
    Bounds caja(g.transform().position(), Vector3(0));
    for (const engine::Renderer* renderer : g.GetComponentsInChildren<engine::Renderer>(false)) {
        const Bounds b = renderer->bounds();
        caja.Encapsulate(b.min());
        caja.Encapsulate(b.max());
    }
    return caja;
}

int CadenaTramos::TramoMaximo(bool single, int nivel, int cantidadTramos, int base) {
    // Zero has to leave early: std::clamp below needs its upper limit to be at least 1.
    if (cantidadTramos <= 0) return 0;
    if (!single) return cantidadTramos;
    // Level 5 with base 2 gives 4 / 2 + 2 = 4 templates, cut to 3 if only 3 exist; levels below 1
    // count as 1.
    const int desbloqueados = (std::max(nivel, 1) - 1) / 2 + base;
    return std::clamp(desbloqueados, 1, cantidadTramos);
}

float CadenaTramos::MaxPosXPlayerActivos(const GameObject& jugadores, SentidoCadena sentido) {
    const bool masX = sentido == SentidoCadena::HaciaMasX;
    // Starts at the worst possible value, so the first active child replaces it.
    float mejor = masX ? -engine::Mathf::Infinity : engine::Mathf::Infinity;
    for (const engine::Transform* hijo : jugadores.transform().children()) {
        if (!hijo->gameObject().activeSelf()) continue;
        const float x = hijo->position().x;
        mejor = masX ? std::max(mejor, x) : std::min(mejor, x);
    }
    return mejor;
}

void CadenaTramos::Empezar(float bordeIzquierdoCamara, float bordeDerechoCamara) {
    GameObject* contenedor = tramosGO.Get();
    engine::Transform* primero = contenedor ? contenedor->transform().GetChild(0) : nullptr;
    if (!primero) {
        engine::Log::Warning("CadenaTramos: no first section to start from");
        bordeUltimo = HaciaMasX() ? bordeIzquierdoCamara : bordeDerechoCamara;
        bordePrimero = bordeUltimo;
        return;
    }
    const float ancho = GetMaxBounds(primero->gameObject()).size().x;
    if (HaciaMasX()) {
        // ColocarTramo lays the section from this edge and then advances it. With the view's left
        // edge at -9 and a width of 20, both edges end at 11.
        bordeUltimo = bordeIzquierdoCamara;
        bordePrimero = bordeIzquierdoCamara + ancho;
    } else {
        bordeUltimo = bordeDerechoCamara;
        bordePrimero = bordeDerechoCamara - ancho;
    }
    ColocarTramo(primero->gameObject());
}

void CadenaTramos::ColocarTramo(GameObject& go) {
    engine::Transform& t = go.transform();
    const Bounds b = GetMaxBounds(go);
    if (HaciaMasX()) {
        // Sections are made left of the end, so the shift brings the left edge onto it.
        const float desplazamiento = std::fabs(bordeUltimo - b.min().x);
        t.SetPosition({t.position().x + desplazamiento, 0, 0});
        // The left edge now sits on the old end, so adding the width gives the new right edge.
        bordeUltimo += b.size().x;
    } else {
        // Right edge onto the chain's left end.
        t.SetPosition({t.position().x - b.center.x + (bordeUltimo - b.extents.x), 0, 0});
        // Measured again because b still describes the place before the move.
        bordeUltimo = GetMaxBounds(go).min().x;
    }
}

GameObject* CadenaTramos::AnadirTramo(const engine::Template& plantilla, bool girar) {
    GameObject* contenedor = tramosGO.Get();
    if (!contenedor) return nullptr;
    GameObject* tramo = engine::Instantiate(plantilla, &contenedor->transform());
    // The turn comes before placing, since it can shift the box about the object's position and
    // ColocarTramo must measure the final shape.
    if (girar) tramo->transform().Rotate({0, 0, 1}, 180.f, engine::Space::Self);
    ColocarTramo(*tramo);
    return tramo;
}

GameObject* CadenaTramos::SpawnTramo() {
    const int limite = std::min(tramoMaximo, int(listaTramos.size()));
    if (limite <= 0) return nullptr;
    const int indice = engine::Random::Range(0, limite);
    const engine::TemplateRef& plantilla = listaTramos[size_t(indice)];
    if (!plantilla) {
        engine::Log::Warning("CadenaTramos: section template " + std::to_string(indice) + " is missing");
        return nullptr;
    }
    const bool girar = girarAlAzar && engine::Random::Range(0, 2) > 0;
    return AnadirTramo(*plantilla, girar);
}

void CadenaTramos::DestruirTramo() {
    GameObject* contenedor = tramosGO.Get();
    if (!contenedor || contenedor->transform().childCount() < 2) return;
    // Fetched before the destroy call, so the index does not depend on when the old child leaves
    // the list.
    GameObject& siguiente = contenedor->transform().GetChild(1)->gameObject();
    engine::Destroy(&contenedor->transform().GetChild(0)->gameObject());
    const Bounds b = GetMaxBounds(siguiente);
    bordePrimero = HaciaMasX() ? b.max().x : b.min().x;
}

void CadenaTramos::Actualizar(float bordeIzquierdoCamara, float bordeDerechoCamara) {
    if (HaciaMasX()) {
        // With the view's right edge at 9 and a margin of 10, a section is added while the chain
        // ends before 19. Spawning first lets the new section serve as the second one
        // DestruirTramo needs.
        if (bordeUltimo < bordeDerechoCamara + margenSpawn) SpawnTramo();
        if (bordePrimero < bordeIzquierdoCamara - margenDestruir) DestruirTramo();
    } else {
        if (bordeUltimo > bordeIzquierdoCamara - margenSpawn) SpawnTramo();
        if (bordePrimero > bordeDerechoCamara + margenDestruir) DestruirTramo();
    }
}

}  // namespace Comun
