/*
 * Works out where a bot should aim next on its way to the goal. A query carries the runner's
 * position and the course index of its waypoint; the section type picks the rule, which either
 * answers with a point or hands the query to a later waypoint, so one call can pass through
 * several. The course runs toward -x, so a runner with a smaller x than a waypoint is past it. The
 * rules step by offsets in course order, so they rely on the places and indexes given when the
 * section's list registered.
 */
#include "games/course_races/039_FallChicos/NodoPath.h"

#include <algorithm>
#include <cmath>

#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N039_FallChicos {

using engine::Mathf;
using engine::Vec2;
using engine::Vector2;

void NodoPath::Start() {
    if (auto* marcador = GetComponent<engine::SpriteRenderer>()) marcador->color = engine::Color::clear();
}

Vector2 NodoPath::Posicion() const { return transform().position2D(); }

int NodoPath::NumeroNodosLista() const { return nodoPath ? int(nodoPath->nodos.size()) : 0; }

// The index is checked against the list before use, so a rule may step past the end of what is
// laid so far and simply get no target.
NodoPath::Resultado NodoPath::Avanzar(int k, ConsultaRuta& c, const ListaNodos& ruta) {
    // Only forward moves: every chain of advances ends.
    if (k <= c.indiceNodo || k >= int(ruta.size()) || !ruta[size_t(k)]) return std::nullopt;
    // Set before asking, because the next waypoint's rule counts its own step from this index. If
    // a later step of the chain finds nothing, the progress made up to there stays.
    c.indiceNodo = k;
    return ruta[size_t(k)]->CalcularTarget(c, ruta);
}

NodoPath::Resultado NodoPath::AvanzarAHijo(int hijo, ConsultaRuta& c, const ListaNodos& ruta) const {
    if (!nodoPath || hijo < 0 || hijo >= int(nodoPath->nodos.size())) return std::nullopt;
    const NodoPath* destino = nodoPath->nodos[size_t(hijo)].Get();
    if (!destino) return std::nullopt;
    return Avanzar(destino->indiceGlobal, c, ruta);
}

std::optional<Vector2> NodoPath::CalcularTarget(PlayerFallChicos& player) const {
    const G039_FallChicos* juego = G039_FallChicos::instance.Get();
    if (!juego) return std::nullopt;
    // The rules work on a copy of position and index. The index is written back even when the
    // result is empty, so the runner resumes from the furthest waypoint reached.
    ConsultaRuta consulta{player.transform().position2D(), player.indiceNodo};
    const auto resultado = CalcularTarget(consulta, juego->nodosPath);
    player.indiceNodo = consulta.indiceNodo;
    return resultado;
}

NodoPath::Resultado NodoPath::CalcularTarget(ConsultaRuta& c, const ListaNodos& ruta) const {
    if (!nodoPath) return Vector2(0, 0);
    switch (nodoPath->numTramo) {
        case NodosPath::kTramoInicial: return CalcularTargetTramoInicial(c, ruta);
        case 1: return CalcularTargetTramo01(c, ruta);
        case 2: return CalcularTargetTramo02(c, ruta);
        case 3: return CalcularTargetTramo03(c, ruta);
        case 4: return CalcularTargetTramo04(c, ruta);
        case 5: return CalcularTargetTramo05(c, ruta);
        case 6: return CalcularTargetTramo06(c, ruta);
        case 8: return CalcularTargetTramo08(c, ruta);
        case 9: return CalcularTargetTramo09(c, ruta);
        case 11: return CalcularTargetTramo11(c, ruta);
        case NodosPath::kTramoFinal: return CalcularTargetTramoFinal(c, ruta);
        default: return CalcularTargetDefecto(c, ruta);
    }
}

// Passes the runner on without waiting for it to get near, so one call runs through the whole
// start section. Only the last waypoint laid so far is itself a target.
NodoPath::Resultado NodoPath::CalcularTargetTramoInicial(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo;
    if (!EsUltimo(j, ruta)) return Avanzar(j + 1, c, ruta);
    return Posicion();
}

NodoPath::Resultado NodoPath::CalcularTargetDefecto(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo;
    if (Vec2::Distance(c.posicion, Posicion()) < 0.3f && !EsUltimo(j, ruta)) return Avanzar(j + 1, c, ruta);
    return Posicion();
}

NodoPath::Resultado NodoPath::CalcularTargetTramoFinal(ConsultaRuta& c, const ListaNodos&) const {
    return Vector2(Posicion().x, Mathf::Clamp(c.posicion.y, -2.f, 2.f));
}

namespace {
// The entry of a forked section: one of the two upper lanes above the middle, one of the lower ones
// otherwise.
int SaltoEntradaCarriles(float y) { return y > 0 ? engine::Random::Range(1, 3) : engine::Random::Range(3, 5); }
}  // namespace

// Place 0 is the fork and the last place the exit; between them four lanes lie interleaved, so a
// step of 4 stays in the lane.
NodoPath::Resultado NodoPath::CalcularTargetTramo01(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista, n = NumeroNodosLista();
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0) return Avanzar(j + SaltoEntradaCarriles(p.y), c, ruta);
    if (s == n - 1) {
        if (!EsUltimo(j, ruta)) return Avanzar(j + 1, c, ruta);
        return nodo;
    }
    // Being past the waypoint counts as reaching it, so a runner pushed ahead does not turn back.
    // The step is cut to end at the exit: with n = 10, place 3 goes to 7, and place 7 moves only
    // 2, to 9.
    if (Vec2::Distance(p, nodo) < 0.3f || p.x < nodo.x) return Avanzar(j + std::min(4, n - 1 - s), c, ruta);
    return nodo;
}

NodoPath::Resultado NodoPath::CalcularTargetTramo02(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista;
    const Vector2 p = c.posicion, nodo = Posicion();
    // A runner still short of the entry picks a branch by height: y = 0.4 leads to place 3. One
    // already past the entry falls through to the next test and goes straight to place 4, where
    // the branches meet.
    if (s == 0 && p.x > nodo.x) {
        if (p.y > 1) return Avanzar(j + 1, c, ruta);
        if (p.y < -1) return Avanzar(j + 2, c, ruta);
        return Avanzar(j + 3, c, ruta);
    }
    if (s < 4) {
        if (Vec2::Distance(p, nodo) < 0.2f || p.x < nodo.x) return AvanzarAHijo(4, c, ruta);
        return nodo;
    }
    // Only x counts from here on, so the runner moves on at any height, and also when it is
    // already past.
    if (p.x - nodo.x < 0.6f) return Avanzar(j + 1, c, ruta);
    return nodo;
}

NodoPath::Resultado NodoPath::CalcularTargetTramo03(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista, n = NumeroNodosLista();
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0) return Avanzar(j + SaltoEntradaCarriles(p.y), c, ruta);
    if (s == n - 1) return Avanzar(j + 1, c, ruta);
    // Up to place 8 the runner keeps its lane; after that every lane leads to the exit. With n =
    // 14, place 8 goes to 12 and place 9 to 13. Unlike in section type 1, being past in x is not
    // enough.
    if (Vec2::Distance(p, nodo) < 0.3f) return Avanzar(s <= 8 ? j + 4 : j + (n - 1 - s), c, ruta);
    return nodo;
}

NodoPath::Resultado NodoPath::CalcularTargetTramo04(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista;
    const Vector2 p = c.posicion, nodo = Posicion();
    const float d = Vec2::Distance(p, nodo);
    if (s == 0) return Avanzar(p.y > 0 ? j + 1 : j + 2, c, ruta);
    if (s == 1 || s == 2) {
        if (d < 0.3f) return Avanzar(j + 2, c, ruta);
        return nodo;
    }
    // Places 3 and 4 end the two branches and both lead to 5, hence the different steps. The
    // tighter 0.1 makes the runner come almost onto the waypoint before it moves on.
    if (d < 0.1f && !EsUltimo(j, ruta)) return Avanzar(s == 4 ? j + 1 : j + 2, c, ruta);
    return nodo;
}

NodoPath::Resultado NodoPath::CalcularTargetTramo05(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista, n = NumeroNodosLista();
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0 || s == n - 1) return Avanzar(j + 1, c, ruta);
    if (Vec2::Distance(p, nodo) < 0.3f || p.x < nodo.x) return Avanzar(j + 1, c, ruta);
    return nodo;
}

// Between entry and exit the runner follows the section's objects instead of the waypoint, which
// is the target only when no object qualifies. At the exit it keeps its own height.
NodoPath::Resultado NodoPath::CalcularTargetTramo06(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista, n = NumeroNodosLista();
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0) return Avanzar(j + 1, c, ruta);
    if (s == n - 1) {
        if (p.x - nodo.x < 0.5f) return Avanzar(j + 1, c, ruta);
        return Vector2(nodo.x, p.y);
    }
    // Objects gone from the section are left out of the list.
    std::vector<Vector2> objetos;
    if (nodoPath)
        for (const auto& objeto : nodoPath->listaObjetos1)
            if (objeto) objetos.push_back(objeto->transform().position2D());
    for (size_t k = 0; k < objetos.size(); ++k) {
        const Vector2 o = objetos[k];
        // Skips objects more than 0.5 behind the runner. The first one left in list order decides,
        // so the list has to follow the course.
        if (!(o.x < p.x || std::fabs(o.x - p.x) <= 0.5f)) continue;
        if (k + 1 == objetos.size()) return Avanzar(j + 1, c, ruta);
        const Vector2 siguiente = objetos[k + 1];
        // Switches to the next object once it is within 1.4. From (10, 0) with objects at (10.3,
        // 0) and (9, 0.5), the second is about 1.12 away and becomes the target.
        return Vec2::Distance(p, siguiente) < 1.4f ? siguiente : o;
    }
    return nodo;
}

NodoPath::Resultado NodoPath::CalcularTargetTramo08(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista;
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0) return Avanzar(j + 1, c, ruta);
    if (p.x - nodo.x < 1.f) return Avanzar(j + 1, c, ruta);
    // Drawn anew on each query, so the runner wanders up and down instead of holding a line. The
    // clamp keeps it in the band: y = 1.2 with a drift of 0.4 gives 1.6, cut to 1.4.
    const float deriva = engine::Random::Range(-0.5f, 0.5f);
    return Vector2(nodo.x, Mathf::Clamp(p.y + deriva, -1.4f, 1.4f));
}

NodoPath::Resultado NodoPath::CalcularTargetTramo09(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista, n = NumeroNodosLista();
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0) return Avanzar(j + 1, c, ruta);
    if (s == n - 1) {
        if (p.x - nodo.x < 1.f) return Avanzar(j + 1, c, ruta);
        return Vector2(nodo.x, p.y);
    }
    if (nodoPath)
        for (const auto& objeto : nodoPath->listaObjetos1) {
            if (!objeto) continue;
            const Vector2 o = objeto->transform().position2D();
            // Passes the object on the side toward the middle, aiming 0.1 beyond it so that on
            // arrival it no longer counts as ahead. An object at (5, 1) gives (4.9, -0.7). With
            // none left ahead, the runner moves on to the next waypoint.
            if (o.x <= p.x) return Vector2(o.x - 0.1f, o.y > 0 ? o.y - 1.7f : o.y + 1.7f);
        }
    return Avanzar(j + 1, c, ruta);
}

NodoPath::Resultado NodoPath::CalcularTargetTramo11(ConsultaRuta& c, const ListaNodos& ruta) const {
    const int j = c.indiceNodo, s = posicionEnLista;
    const Vector2 p = c.posicion, nodo = Posicion();
    if (s == 0) return Avanzar(j + 1, c, ruta);
    if (p.x - nodo.x < 0.5f) return Avanzar(j + 1, c, ruta);
    // Keeps the runner in the upper or lower corridor, whichever side of the waypoint it is on,
    // and out of the strip between -0.7 and 0.7. With the waypoint at y = 0, a runner at 0.2 aims
    // at 0.7.
    const float altura = p.y > nodo.y ? Mathf::Clamp(p.y, 0.7f, 1.7f) : Mathf::Clamp(p.y, -1.7f, -0.7f);
    return Vector2(nodo.x, altura);
}

}  // namespace N039_FallChicos
