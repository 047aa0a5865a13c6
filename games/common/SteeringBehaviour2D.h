#pragma once
// Steering behaviours of a bot's 2D body: the switched-on behaviours, in the order they were switched
// on, add their forces within a budget; each physics step the sum pushes the body, its speed is capped
// and it turns to face its velocity. A plain object owned by the bot that steers with it.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Comun {

enum class TipoMovimiento { seek = 0, flee = 1, arrive = 2, pursuit = 3, evade = 4, wander = 5, evitarObstaculos = 6,
                            interpose = 7, hide = 8 };

// Which hits of the obstacle cast count: those whose object carries `etiqueta` (every hit when empty);
// `mensaje`, when set, is logged for each counted hit before its distance is compared.
struct FiltroObstaculos {
    std::string etiqueta;
    std::string mensaje;
};

class SteeringBehaviour2D {
public:
    // Divides the distance in Arrive.
    enum class Deceleration { slow = 3, normal = 2, fast = 1 };

    explicit SteeringBehaviour2D(engine::GameObject& vehicle, FiltroObstaculos filtro = {});

    void SeekOn(engine::Vector2 posicionObjetivo);
    void FleeOn(engine::Vector2 posicionObjetivo);
    void ArriveOn(engine::Vector2 posicionObjetivo, Deceleration deceleration);
    void PursuitOn(engine::GameObject& vehiculoObjetivo);
    void EvadeOn(engine::GameObject& vehiculoObjetivo);
    void EvitarObstaculosOn(float minLongitudDeteccion);
    // The list form switches nothing on.
    void EvitarObstaculosOn(const std::vector<engine::Ref<engine::GameObject>>& listaEvitar);
    // The next three store their arguments (and make their trigger pieces) but switch nothing on.
    void ObstacleAvoidanceOn(const std::vector<engine::Ref<engine::GameObject>>& obstaculos);
    void WallAvoidanceOn(const std::vector<engine::Ref<engine::GameObject>>& walls);
    void InterposeOn(engine::GameObject& agenteA, engine::GameObject& agenteB);
    void OffsetPursuitOn(engine::GameObject& leader, engine::Vector2 offset);
    void FollowPathOn(const std::vector<engine::Ref<engine::GameObject>>& waypoints, bool loop);

    // One physics step with the combined force of the list.
    void UpdateCombined();
    // One physics step with the single behaviour of tipoMovimiento.
    void UpdateSingle();
    // The unweighted force of the single behaviour of tipoMovimiento (zero for hide).
    engine::Vector2 Calculate();
    // The combined force of the list, before the step's cap.
    engine::Vector2 CalculateCombined();

    // The behaviours, public for the bots' tuning and the tests.
    engine::Vector2 Seek(engine::Vector2 targetPos) const;
    engine::Vector2 Flee(engine::Vector2 targetPos) const;
    engine::Vector2 Arrive(engine::Vector2 targetPos, Deceleration deceleration) const;
    engine::Vector2 Pursuit(const engine::Rigidbody2D* rbEvader) const;
    engine::Vector2 Evade(const engine::Rigidbody2D* rbPursuer) const;
    engine::Vector2 Wander();
    engine::Vector2 EvitarObstaculos() const;
    engine::Vector2 Interpose(const engine::GameObject* agentA, const engine::GameObject* agentB) const;
    engine::Vector2 FollowPath();
    engine::Vector2 OffsetPursuit(const engine::GameObject* leader, engine::Vector2 offset) const;

    engine::Ref<engine::GameObject> vehicle;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Collider2D> colliderVehicle;
    float maxVelocity = 16.7f;
    float maxForce = 150.f;
    // Switched-on behaviours in evaluation order; it only grows.
    std::vector<TipoMovimiento> listaCombined;
    TipoMovimiento tipoMovimiento = TipoMovimiento::seek;

    engine::Vector2 seek_PosicionObjetivo{0, 0};
    engine::Vector2 flee_PosicionObjetivo{0, 0};
    engine::Vector2 arrive_PosicionObjetivo{0, 0};
    Deceleration arrive_Deceleration = Deceleration::normal;
    engine::Ref<engine::GameObject> pursuit_VehiculoObjetivo;
    engine::Ref<engine::Rigidbody2D> pursuit_Rb;
    engine::Ref<engine::GameObject> evade_VehiculoObjetivo;
    engine::Ref<engine::Rigidbody2D> evade_Rb;

    engine::Vector2 vWanderTarget{0, 0};
    float fWanderRadius = 1.f;
    float fWanderDistance = 1.f;
    float fWanderJitter = 1.f;

    float minLongitudDeteccion = 1.f;

    engine::Ref<engine::GameObject> interpose_agenteA;
    engine::Ref<engine::GameObject> interpose_agenteB;
    std::vector<engine::Ref<engine::GameObject>> followPath_ListaWaypoints;
    int followPath_CurrentWaypoint = 0;
    float followPath_WaypointSeekDistSq = 1.f;
    bool followPath_Loop = false;
    engine::Ref<engine::GameObject> offsetPursuit_leader;
    engine::Vector2 offsetPursuit_offset{0, 0};

    engine::Ref<engine::GameObject> bCObstacleAvoidance;
    std::vector<engine::Ref<engine::GameObject>> listaObstaculos;
    float longitudFeelers = 3.f;
    std::vector<engine::Ref<engine::GameObject>> feelers;
    std::vector<engine::Ref<engine::GameObject>> listaWalls;

    FiltroObstaculos filtro;

private:
    // Adds fuerzaASumar to total within the budget; true once the budget is spent.
    bool SumaFuerzaCombinada(engine::Vector2& total, engine::Vector2 fuerzaASumar) const;
    engine::Vector2 Fuerza(TipoMovimiento tipo, bool ponderada);
    void Paso(engine::Vector2 fuerza);
    engine::Vector2 PosicionCuerpo() const;
    engine::Vector2 VelocidadCuerpo() const;
    engine::Vector2 PosicionObjeto() const;
    engine::GameObject& Pieza(const char* nombre, engine::Vector2 tamano, engine::Vector2 desplazamiento);
};

}  // namespace Comun
