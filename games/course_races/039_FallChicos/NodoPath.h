#pragma once
// One waypoint of a section's bot path. Asked by a runner heading for it, it says where the runner
// should aim, by the rule of its section type, and may pass the runner on to a later waypoint.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace N039_FallChicos {

class NodosPath;
class NodoPath;
class PlayerFallChicos;

// Every waypoint of the course in course order (the controller's nodosPath).
using ListaNodos = std::vector<engine::Ref<NodoPath>>;

// A runner asking for its target: where it stands and the course index of the waypoint it heads for.
struct ConsultaRuta {
    engine::Vector2 posicion{0, 0};
    int indiceNodo = 0;
};

class NodoPath : public engine::Component {
public:
    // The list this waypoint belongs to; set when the list registers.
    engine::Ref<NodosPath> nodoPath;
    // Course index and place among its list's waypoints; -1 until registered.
    int indiceGlobal = -1;
    int posicionEnLista = -1;

    // The marker sprite only helps when laying sections out: it is made invisible.
    void Start() override;

    // Target for the runner; may move consulta.indiceNodo forward. Empty when the rules lead to a
    // waypoint that does not exist (yet): the runner then keeps its current target.
    std::optional<engine::Vector2> CalcularTarget(ConsultaRuta& consulta, const ListaNodos& ruta) const;
    // Same for a runner of the race, through the controller's list; updates its indiceNodo.
    std::optional<engine::Vector2> CalcularTarget(PlayerFallChicos& player) const;

    // The rules of each section type.
    using Resultado = std::optional<engine::Vector2>;
    Resultado CalcularTargetTramoInicial(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo01(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo02(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo03(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo04(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo05(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo06(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo08(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo09(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramo11(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetTramoFinal(ConsultaRuta& c, const ListaNodos& ruta) const;
    Resultado CalcularTargetDefecto(ConsultaRuta& c, const ListaNodos& ruta) const;

private:
    // Moves the runner on to waypoint k and asks it; a waypoint that does not exist gives no target
    // and leaves the runner where it was.
    static Resultado Avanzar(int k, ConsultaRuta& c, const ListaNodos& ruta);
    // Moves on to the waypoint at this place of the same list.
    Resultado AvanzarAHijo(int hijo, ConsultaRuta& c, const ListaNodos& ruta) const;
    engine::Vector2 Posicion() const;
    static bool EsUltimo(int j, const ListaNodos& ruta) { return j >= int(ruta.size()) - 1; }
    int NumeroNodosLista() const;
};

}  // namespace N039_FallChicos
