/*
 * Turns behaviours into forces and applies them to a body. The On methods store targets, and some
 * also append a type to listaCombined. UpdateCombined runs that list through Fuerza and
 * SumaFuerzaCombinada, UpdateSingle asks Fuerza for tipoMovimiento alone, and both end in Paso,
 * which pushes, caps and turns the body. Seek, Flee and Arrive work from desired minus current
 * velocity; the predicting behaviours choose a point and hand it to one of them. A missing body or
 * target yields a zero force or a fallback value instead of an error.
 */
#include "games/common/SteeringBehaviour2D.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"

namespace Comun {

using engine::Vec2;
using engine::Vector2;

namespace {
Vector2 Plano(engine::Vector3 v) { return {v.x, v.y}; }
const engine::Rigidbody2D* CuerpoDe(const engine::GameObject* go) {
    return go ? go->GetComponent<engine::Rigidbody2D>() : nullptr;
}
}  // namespace

SteeringBehaviour2D::SteeringBehaviour2D(engine::GameObject& vehiculo, FiltroObstaculos filtroObstaculos)
    : vehicle(vehiculo),
      rb(vehiculo.GetComponent<engine::Rigidbody2D>()),
      colliderVehicle(vehiculo.GetComponent<engine::Collider2D>()),
      filtro(std::move(filtroObstaculos)) {
    // Its own generator, seeded from the clock, so the wander start does not shift the game's draws.
    std::mt19937 generador(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    const float u = std::uniform_real_distribution<float>(0.f, 1.f)(generador);
    const float theta = u * std::numbers::pi_v<float>;
    vWanderTarget = {fWanderRadius * std::cos(theta), fWanderRadius * std::sin(theta)};
}

// Targets live in one field per behaviour while entries accumulate, so two calls make
// CalculateCombined evaluate Seek twice, both times with the later target.
void SteeringBehaviour2D::SeekOn(Vector2 objetivo) {
    seek_PosicionObjetivo = objetivo;
    listaCombined.push_back(TipoMovimiento::seek);
}

void SteeringBehaviour2D::FleeOn(Vector2 objetivo) {
    flee_PosicionObjetivo = objetivo;
    listaCombined.push_back(TipoMovimiento::flee);
}

void SteeringBehaviour2D::ArriveOn(Vector2 objetivo, Deceleration deceleration) {
    arrive_PosicionObjetivo = objetivo;
    arrive_Deceleration = deceleration;
    listaCombined.push_back(TipoMovimiento::arrive);
}

// The body is looked up once, here, and Pursuit reads only that reference; a body the target gains
// afterwards needs another call.
void SteeringBehaviour2D::PursuitOn(engine::GameObject& objetivo) {
    pursuit_VehiculoObjetivo = &objetivo;
    pursuit_Rb = objetivo.GetComponent<engine::Rigidbody2D>();
    listaCombined.push_back(TipoMovimiento::pursuit);
}

void SteeringBehaviour2D::EvadeOn(engine::GameObject& objetivo) {
    evade_VehiculoObjetivo = &objetivo;
    evade_Rb = objetivo.GetComponent<engine::Rigidbody2D>();
    listaCombined.push_back(TipoMovimiento::evade);
}

void SteeringBehaviour2D::EvitarObstaculosOn(float longitud) {
    minLongitudDeteccion = longitud;
    listaCombined.push_back(TipoMovimiento::evitarObstaculos);
}

void SteeringBehaviour2D::EvitarObstaculosOn(const std::vector<engine::Ref<engine::GameObject>>&) {}

engine::GameObject& SteeringBehaviour2D::Pieza(const char* nombre, Vector2 tamano, Vector2 desplazamiento) {
    engine::GameObject* go = engine::GameObject::Create(nombre);
    if (engine::GameObject* v = vehicle.Get()) {
        go->transform().SetPosition(v->transform().position());
        go->transform().SetParent(&v->transform());
    }
    auto* caja = go->AddComponent<engine::BoxCollider2D>();
    caja->SetIsTrigger(true);
    caja->SetSize(tamano);
    caja->SetOffset(desplazamiento);
    return *go;
}

void SteeringBehaviour2D::ObstacleAvoidanceOn(const std::vector<engine::Ref<engine::GameObject>>& obstaculos) {
    const Vector2 tamano{5, 1};
    // The offset is 5 * 0.5 - 0.5 = 2, so the box spans -0.5 to 4.5 along the local x: it begins
    // just behind the centre and reaches forward.
    bCObstacleAvoidance = &Pieza("boxCollider", tamano, {tamano.x * 0.5f - 0.5f, 0});
    listaObstaculos = obstaculos;
}

void SteeringBehaviour2D::WallAvoidanceOn(const std::vector<engine::Ref<engine::GameObject>>& walls) {
    const Vector2 tamano{longitudFeelers, 0.05f};
    // longitudFeelers is read here, so a new length must be set before the call. At 3 the offset
    // is 1 and a feeler spans -0.5 to 2.5.
    const Vector2 desplazamiento{longitudFeelers * 0.5f - 0.5f, 0};
    feelers.clear();
    feelers.push_back(&Pieza("feeler1", tamano, desplazamiento));
    engine::GameObject& segundo = Pieza("feeler2", tamano, desplazamiento);
    segundo.transform().Rotate({0, 0, 1}, 45.f);
    feelers.push_back(&segundo);
    engine::GameObject& tercero = Pieza("feeler3", tamano, desplazamiento);
    tercero.transform().Rotate({0, 0, 1}, -45.f);
    feelers.push_back(&tercero);
    listaWalls = walls;
}

void SteeringBehaviour2D::InterposeOn(engine::GameObject& a, engine::GameObject& b) {
    interpose_agenteA = &a;
    interpose_agenteB = &b;
}

void SteeringBehaviour2D::OffsetPursuitOn(engine::GameObject& leader, Vector2 offset) {
    offsetPursuit_leader = &leader;
    offsetPursuit_offset = offset;
}

void SteeringBehaviour2D::FollowPathOn(const std::vector<engine::Ref<engine::GameObject>>& waypoints, bool loop) {
    followPath_ListaWaypoints = waypoints;
    followPath_Loop = loop;
}

Vector2 SteeringBehaviour2D::PosicionCuerpo() const { return rb ? rb->position() : PosicionObjeto(); }
Vector2 SteeringBehaviour2D::VelocidadCuerpo() const { return rb ? rb->velocity() : Vector2{0, 0}; }
Vector2 SteeringBehaviour2D::PosicionObjeto() const {
    const engine::GameObject* v = vehicle.Get();
    return v ? v->transform().position2D() : Vector2{0, 0};
}

// Asks for full speed however near the target is, so it does not brake on approach; Arrive does.
// Moving at (10, 0) towards a target on +x gives (6.7, 0).
Vector2 SteeringBehaviour2D::Seek(Vector2 objetivo) const {
    const Vector2 deseada = Vec2::Normalized(objetivo - PosicionCuerpo()) * maxVelocity;
    return deseada - VelocidadCuerpo();
}

// Out of range the result is no force, not a braking one, so the body keeps its velocity.
Vector2 SteeringBehaviour2D::Flee(Vector2 objetivo) const {
    // Fleeing acts only within a distance of 2 of the target.
    if (Vec2::SqrMagnitude(PosicionCuerpo() - objetivo) > 4.f) return {0, 0};
    const Vector2 deseada = Vec2::Normalized(PosicionObjeto() - objetivo) * maxVelocity;
    return deseada - VelocidadCuerpo();
}

Vector2 SteeringBehaviour2D::Arrive(Vector2 objetivo, Deceleration deceleration) const {
    const Vector2 hacia = objetivo - PosicionObjeto();
    const float distancia = Vec2::Magnitude(hacia);
    // Guards the division by distancia below; written negated so that NaN is caught too.
    if (!(distancia > 0.f)) return {0, 0};
    // The smaller enum value brakes later: with the default maxVelocity, fast slows within about
    // 0.82 of the target, normal 1.65 and slow 2.47.
    const float velocidad = std::min(distancia / float(int(deceleration)) * 20.3f, maxVelocity);
    return hacia * velocidad / distancia - VelocidadCuerpo();
}

Vector2 SteeringBehaviour2D::Pursuit(const engine::Rigidbody2D* evasor) const {
    if (!evasor) return {0, 0};
    const Vector2 hacia = evasor->position() - PosicionCuerpo();
    const Vector2 rumbo = Vec2::Normalized(VelocidadCuerpo());
    // Cosine between the two headings: below -0.95 they are within about 18 degrees of opposite,
    // so no prediction is needed.
    const double rumboRelativo = double(Vec2::Dot(rumbo, Vec2::Normalized(evasor->velocity())));
    // Ahead and coming head-on: straight at him.
    if (rumboRelativo < -0.95 && Vec2::Dot(hacia, rumbo) > 0.f) return Seek(evasor->position());
    const float adelanto = Vec2::Magnitude(hacia) / (maxVelocity + Vec2::Magnitude(evasor->velocity()));
    return Seek(evasor->position() + evasor->velocity() * adelanto);
}

Vector2 SteeringBehaviour2D::Evade(const engine::Rigidbody2D* perseguidor) const {
    if (!perseguidor) return {0, 0};
    const float adelanto = Vec2::Magnitude(perseguidor->position() - PosicionCuerpo()) /
                           (maxVelocity + Vec2::Magnitude(perseguidor->velocity()));
    return Flee(perseguidor->position() + perseguidor->velocity() * adelanto);
}

Vector2 SteeringBehaviour2D::Wander() {
    const float a = float(engine::Random::Range(-1, 1));
    const float b = float(engine::Random::Range(-1, 1));
    // The target is state kept between calls: it is nudged and then pulled back onto the circle,
    // so a changed fWanderRadius takes effect at the next call.
    vWanderTarget = Vec2::Normalized(vWanderTarget + Vector2(fWanderJitter * a, fWanderJitter * b)) * fWanderRadius;
    // The circle sits ahead on the local x, and TransformPoint turns it with the vehicle, so
    // wandering stays relative to the heading.
    const Vector2 local = vWanderTarget + Vector2(fWanderDistance, 0);
    const engine::GameObject* v = vehicle.Get();
    if (!v) return {0, 0};
    return Plano(v->transform().TransformPoint({local.x, local.y, 0})) - PosicionObjeto();
}

Vector2 SteeringBehaviour2D::EvitarObstaculos() const {
    const engine::Collider2D* propio = colliderVehicle.Get();
    const engine::GameObject* v = vehicle.Get();
    if (!propio || !v) return {0, 0};
    const float l = minLongitudDeteccion;
    // Reach grows from l at rest to 2l at maxVelocity; with l = 1 and half that speed it is 1.5.
    const float d = l + (Vec2::Magnitude(VelocidadCuerpo()) / maxVelocity) * l;
    std::vector<engine::RaycastHit2D> golpes;
    // Sweeps the vehicle's own shape along its right axis, which Paso turns towards the velocity.
    propio->Cast(Plano(v->transform().right()), golpes, d);
    // The cast's buffer holds 100 hits.
    if (golpes.size() > 100) golpes.resize(100);
    // Points into golpes, so the vector must not change size from here on.
    const engine::RaycastHit2D* cercano = nullptr;
    float mejor = std::numeric_limits<float>::max();
    for (const engine::RaycastHit2D& golpe : golpes) {
        if (!golpe.collider) continue;
        if (!filtro.etiqueta.empty() && golpe.collider->gameObject().tag != filtro.etiqueta) continue;
        if (!filtro.mensaje.empty()) engine::Log::Message(filtro.mensaje);
        if (golpe.distance < mejor) {
            mejor = golpe.distance;
            cercano = &golpe;
        }
    }
    if (!cercano) return {0, 0};
    const Vector2 c = cercano->centroid, q = cercano->point;
    // Pushes from the contact point towards the shape's centre at the hit, harder in y than in x:
    // with d = 2 an offset of (-0.5, 0.1) gives about (-6.57, 1.87).
    return {(c.x - q.x) * (d + maxVelocity / 1.5f), (c.y - q.y) * (d + maxVelocity)};
}

Vector2 SteeringBehaviour2D::Interpose(const engine::GameObject* a, const engine::GameObject* b) const {
    if (!a || !b) return {0, 0};
    const Vector2 pa = a->transform().position2D(), pb = b->transform().position2D();
    const engine::Rigidbody2D* ra = CuerpoDe(a);
    const engine::Rigidbody2D* rbB = CuerpoDe(b);
    const Vector2 va = ra ? ra->velocity() : Vector2{0, 0};
    const Vector2 vb = rbB ? rbB->velocity() : Vector2{0, 0};
    const Vector2 medio = (pa + pb) / 2.f;
    // Time to reach the present midpoint at full speed, used to project both agents. With tiempo =
    // 1, agents at (0, 0) and (10, 0) moving at (0, 2) give the aim (5, 2).
    const float tiempo = Vec2::Magnitude(medio - PosicionObjeto()) / maxVelocity;
    return Arrive(((pa + va * tiempo) + (pb + vb * tiempo)) / 2.f, Deceleration::fast);
}

Vector2 SteeringBehaviour2D::FollowPath() {
    const int cuenta = int(followPath_ListaWaypoints.size());
    if (cuenta == 0) return {0, 0};
    // FollowPathOn keeps the index, so a shorter new path can leave it out of range: index 4 on 3
    // waypoints becomes 2.
    followPath_CurrentWaypoint = engine::Mathf::Clamp(followPath_CurrentWaypoint, 0, cuenta - 1);
    const engine::GameObject* w = followPath_ListaWaypoints[size_t(followPath_CurrentWaypoint)].Get();
    if (w && Vec2::SqrMagnitude(PosicionObjeto() - w->transform().position2D()) < followPath_WaypointSeekDistSq) {
        followPath_CurrentWaypoint++;
        // With 3 waypoints, passing index 2 gives 3, which returns to 0 in a loop and otherwise
        // stays 2, where Arrive slows the approach.
        if (followPath_CurrentWaypoint == cuenta) followPath_CurrentWaypoint = followPath_Loop ? 0 : cuenta - 1;
    }
    const engine::GameObject* actual = followPath_ListaWaypoints[size_t(followPath_CurrentWaypoint)].Get();
    if (!actual) return {0, 0};
    if (followPath_CurrentWaypoint == cuenta - 1 && !followPath_Loop)
        return Arrive(actual->transform().position2D(), Deceleration::fast);
    return Seek(actual->transform().position2D());
}

Vector2 SteeringBehaviour2D::OffsetPursuit(const engine::GameObject* leader, Vector2 offset) const {
    if (!leader) return {0, 0};
    const Vector2 w = Plano(leader->transform().TransformPoint({offset.x, offset.y, 0}));
    const engine::Rigidbody2D* cuerpo = CuerpoDe(leader);
    const Vector2 vLider = cuerpo ? cuerpo->velocity() : Vector2{0, 0};
    const float adelanto = Vec2::Magnitude(w - PosicionObjeto()) / (maxVelocity + Vec2::Magnitude(vLider));
    return Arrive(w + vLider * adelanto, Deceleration::fast);
}

// Reads the stored targets at each call, so changes apply at the next step. Not const because
// Wander moves its target: an extra call to Calculate advances it once more.
Vector2 SteeringBehaviour2D::Fuerza(TipoMovimiento tipo, bool ponderada) {
    switch (tipo) {
        case TipoMovimiento::seek: return Seek(seek_PosicionObjetivo);
        case TipoMovimiento::flee: return Flee(flee_PosicionObjetivo);
        case TipoMovimiento::arrive: return Arrive(arrive_PosicionObjetivo, arrive_Deceleration);
        case TipoMovimiento::pursuit: return Pursuit(pursuit_Rb.Get());
        case TipoMovimiento::evade: return Evade(evade_Rb.Get());
        case TipoMovimiento::wander: return Wander();
        // Avoidance is the one behaviour weighed above the others in the sum.
        case TipoMovimiento::evitarObstaculos: return EvitarObstaculos() * (ponderada ? 3.f : 1.f);
        case TipoMovimiento::interpose: return Interpose(interpose_agenteA.Get(), interpose_agenteB.Get());
        case TipoMovimiento::hide: break;
    }
    return {0, 0};
}

bool SteeringBehaviour2D::SumaFuerzaCombinada(Vector2& total, Vector2 fuerza) const {
    // With maxForce 150 and a total of length 140, 10 is left: a force of 30 is cut to 10 and ends
    // the sum, one of 5 is added whole. The budget is measured on the total's length, so opposing
    // forces give some back.
    const float queda = maxForce - Vec2::Magnitude(total);
    if (queda <= 0.f) return true;
    if (Vec2::Magnitude(fuerza) >= queda) {
        total += Vec2::Normalized(fuerza) * queda;
        return true;
    }
    total += fuerza;
    return false;
}

Vector2 SteeringBehaviour2D::CalculateCombined() {
    Vector2 total{0, 0};
    bool lleno = false;
    // Earlier entries have priority: once the budget is spent the later ones are not evaluated, so
    // Wander does not advance in such a step.
    for (size_t i = 0; i < listaCombined.size() && !lleno; ++i) {
        const TipoMovimiento tipo = listaCombined[i];
        // An entry without a behaviour neither adds nor ends the sum.
        if (tipo == TipoMovimiento::hide) continue;
        lleno = SumaFuerzaCombinada(total, Fuerza(tipo, true));
    }
    return total;
}

Vector2 SteeringBehaviour2D::Calculate() { return Fuerza(tipoMovimiento, false); }

void SteeringBehaviour2D::Paso(Vector2 fuerza) {
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!cuerpo) return;
    // The combined sum already fits maxForce; the clamp matters for UpdateSingle, whose force has
    // no budget.
    cuerpo->AddForce(Vec2::ClampMagnitude(fuerza, maxForce));
    const Vector2 velocidad = Vec2::ClampMagnitude(cuerpo->velocity(), maxVelocity);
    cuerpo->SetVelocity(velocidad);
    const bool quieto = velocidad.x == 0.f && velocidad.y == 0.f;
    cuerpo->SetRotation(quieto ? 0.f : Vec2::SignedAngle({1, 0}, velocidad));
}

void SteeringBehaviour2D::UpdateCombined() { Paso(CalculateCombined()); }

void SteeringBehaviour2D::UpdateSingle() { Paso(Calculate()); }

}  // namespace Comun
