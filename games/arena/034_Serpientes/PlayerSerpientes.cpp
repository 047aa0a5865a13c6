/*
 * Steers one snake and drags its rings along the trail of its head. A person's direction and the
 * bot's choice both end in MoverSerpiente, which turns and advances the head, lets Movimiento2
 * place the rings, then checks the borders. The anillos list and the pathCabeza trail must change
 * together, since ring k slides between trail points k + 1 and k. ConfigurarSerpiente has to lay
 * the rings out before CrearPath copies their positions.
 */
#include "games/arena/034_Serpientes/PlayerSerpientes.h"

#include <cmath>

#include "games/arena/034_Serpientes/G034_Serpientes.h"
#include "games/common/EfectoSprite.h"
#include "games/common/JuegoComun.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N034_Serpientes {

using engine::Vec2;
using engine::Vector2;

namespace {
engine::Vector2 Plano(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void PlayerSerpientes::Awake() {
    engine::GameObject* contenedor = partesCuerpoGO.Get();
    if (!contenedor || contenedor->transform().childCount() == 0) return;
    // Scaled before any ring is placed: 0.5 on a snake with x scale 0.8 gives a spacing of 0.4.
    distanciaAnillos *= transform().localScale().x;
    anillos = {&contenedor->transform().GetChild(0)->gameObject()};
    const G034_Serpientes* juego = G034_Serpientes::instance.Get();
    const int iniciales = juego ? juego->anillosIniciales : 5;
    // Counts from 1 because the container already holds ring 0; five initial rings mean four made
    // here.
    for (int k = 1; k < iniciales; ++k)
        if (engine::GameObject* anillo = CrearAnillo()) anillos.emplace_back(anillo);
}

engine::GameObject* PlayerSerpientes::CrearAnillo() {
    if (!plantillaCuerpo || !partesCuerpoGO) return nullptr;
    engine::GameObject* anillo = engine::Instantiate(*plantillaCuerpo, &partesCuerpoGO->transform());
    if (auto* sprite = anillo->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    return anillo;
}

void PlayerSerpientes::Start() {
    IA_mask0 = engine::Layers::GetMask({"miLayer0"});
    IA_mask1 = engine::Layers::GetMask({"miLayer1"});
}

Vector2 PlayerSerpientes::Cabeza() const { return cabezaGO ? cabezaGO->transform().position2D() : Vector2{0, 0}; }
Vector2 PlayerSerpientes::Frente() const {
    return cabezaGO ? Vec2::Normalized(Plano(cabezaGO->transform().right())) : Vector2{1, 0};
}
Vector2 PlayerSerpientes::Izquierda() const {
    return cabezaGO ? Vec2::Normalized(Plano(cabezaGO->transform().up())) : Vector2{0, 1};
}

void PlayerSerpientes::ColocarAnillo(engine::GameObject& anillo, int indice, Vector2 donde) {
    anillo.transform().SetPosition({donde.x, donde.y, 0});
    // Each ring lies over the next one.
    if (auto* sprite = anillo.GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = -1 - indice;
    if (auto* collider = anillo.GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

void PlayerSerpientes::ConfigurarSerpiente(int nPlayer, bool esBot) {
    bot = esBot;
    numPlayer = nPlayer;
    color = Comun::Globales().ColorJugador(nPlayer);
    if (cabezaGO)
        if (auto* sprite = cabezaGO->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    // In a straight line behind the head.
    Vector2 anterior = Cabeza();
    const Vector2 atras = -Frente() * distanciaAnillos;
    for (int k = 0; k < Longitud(); ++k) {
        engine::GameObject* anillo = anillos[size_t(k)].Get();
        if (!anillo) continue;
        if (auto* sprite = anillo->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
        anterior = anterior + atras;
        ColocarAnillo(*anillo, k, anterior);
    }
    if (bot) IA_DefinirObjetivo();
}

// Movimiento2 returns at once on an empty trail, so the rings stay put until this has run.
void PlayerSerpientes::CrearPath() {
    pathCabeza.clear();
    pathCabeza.push_back(Cabeza());
    for (const auto& anillo : anillos)
        if (const engine::GameObject* go = anillo.Get()) pathCabeza.push_back(go->transform().position2D());
}

void PlayerSerpientes::Update() {
    const G034_Serpientes* juego = G034_Serpientes::instance.Get();
    if (!juego || !juego->jugando || muerto) return;
    if (bot) {
        // The side of escape flips every second of game time (halves round to even).
        sentido = int(std::nearbyint(engine::Time::time())) % 2 != 0 ? 1 : -1;
        IA_Update();
        return;
    }
    MoverSerpiente(juego->Direccion(numPlayer));
}

void PlayerSerpientes::MoverSerpiente(Vector2 direccion) {
    G034_Serpientes* juego = G034_Serpientes::instance.Get();
    if (!juego || !cabezaGO) return;
    const float dt = engine::Time::deltaTime();
    // A turn proportional to the error; a released stick keeps the heading.
    const float error = direccion == Vector2{0, 0} ? 0.f : Vec2::SignedAngle(Frente(), direccion);
    engine::Transform& cabeza = cabezaGO->transform();
    // The error is in degrees and velocidadGiro * dt is the share of it removed this frame: 90
    // degrees with velocidadGiro 5 and dt 0.02 turns 9. The step below reads Frente again, so it
    // follows the new heading.
    cabeza.Rotate({0, 0, error * juego->velocidadGiro * dt});
    const Vector2 paso = Frente() * (juego->velocidad * dt);
    cabeza.SetPosition(cabeza.position() + engine::Vector3(paso.x, paso.y, 0));
    const Vector2 p = Cabeza();
    Movimiento2(p);
    if (p.x > juego->bordeDerecho || p.x < juego->bordeIzquierdo || p.y > juego->bordeSuperior || p.y < juego->bordeInferior) {
        juego->Morir(numPlayer);
        // The game's Morir may set muerto during the call; a dead snake must not gain or lose
        // rings below.
        if (muerto) return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) NuevoAnillo();
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) QuitarAnillo();
}

void PlayerSerpientes::Movimiento2(Vector2 posCabeza) {
    if (pathCabeza.empty()) return;
    const float s = distanciaAnillos;
    // How far the head has gone past the newest trail point; each ring is the same t past its own
    // point. With s = 0.5 and the head 0.6 away, a point is laid at 0.5 and t becomes 0.1.
    float t = Vec2::Distance(posCabeza, pathCabeza[0]);
    if (t > s) {
        // A new trail point s along toward the head; the oldest one goes.
        const Vector2 nuevo = pathCabeza[0] + Vec2::Normalized(posCabeza - pathCabeza[0]) * s;
        pathCabeza.pop_back();
        pathCabeza.insert(pathCabeza.begin(), nuevo);
        t -= s;
    }
    for (int k = 0; k < Longitud() && size_t(k + 1) < pathCabeza.size(); ++k) {
        engine::GameObject* anillo = anillos[size_t(k)].Get();
        if (!anillo) continue;
        const Vector2 desde = pathCabeza[size_t(k + 1)];
        // At t = s ring k stands on point k. The shift then makes that point k + 1 with t back
        // near 0, so the ring moves on without a jump.
        const Vector2 p = desde + Vec2::Normalized(pathCabeza[size_t(k)] - desde) * t;
        anillo->transform().SetPosition({p.x, p.y, 0});
    }
}

// Grows the tail along the line from the last ring but one to the last, so both must still exist
// or nothing is added. The trail must already be made, because its last point is extended by the
// same vector.
void PlayerSerpientes::NuevoAnillo() {
    engine::GameObject* ultimo = Longitud() > 0 ? anillos.back().Get() : nullptr;
    engine::GameObject* penultimo = Longitud() > 1 ? anillos[anillos.size() - 2].Get() : nullptr;
    if (!ultimo || !penultimo) return;
    const Vector2 v = Vec2::Normalized(ultimo->transform().position2D() - penultimo->transform().position2D());
    engine::GameObject* anillo = CrearAnillo();
    if (!anillo) return;
    const int indice = Longitud();
    ColocarAnillo(*anillo, indice, ultimo->transform().position2D() + v * distanciaAnillos);
    anillos.emplace_back(anillo);
    pathCabeza.push_back(pathCabeza.back() + v * distanciaAnillos);
    if (G034_Serpientes* juego = G034_Serpientes::instance.Get()) juego->ActualizarMarcador(numPlayer, Longitud());
}

// Stops at two rings, the number NuevoAnillo needs to find the tail's direction. The score is sent
// before the removal, hence Longitud() - 1.
void PlayerSerpientes::QuitarAnillo() {
    if (Longitud() <= kMinimoAnillos) return;
    if (G034_Serpientes* juego = G034_Serpientes::instance.Get()) juego->ActualizarMarcador(numPlayer, Longitud() - 1);
    if (engine::GameObject* ultimo = anillos.back().Get()) engine::Destroy(ultimo);
    anillos.pop_back();
    pathCabeza.pop_back();
}

// Takes effect once. The colliders go off immediately, while the sprites stay and are handed to
// the effect coroutine.
void PlayerSerpientes::Morir() {
    if (muerto) return;
    muerto = true;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    if (engine::GameObject* cabeza = cabezaGO.Get()) {
        if (auto* collider = cabeza->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        sprites.emplace_back(cabeza->GetComponent<engine::SpriteRenderer>());
        if (cabeza->transform().childCount() > 0)
            sprites.emplace_back(cabeza->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>());
    }
    for (const auto& ref : anillos)
        if (engine::GameObject* anillo = ref.Get()) {
            if (auto* collider = anillo->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
            sprites.emplace_back(anillo->GetComponent<engine::SpriteRenderer>());
        }
    StartCoroutine(Comun::EfectoSprite::Efecto(Comun::Efectos::PlayerSerpientes, std::move(sprites), &gameObject(), {}));
}

// Obstacles in front come first, then those close beside, then the food search. The result need
// not be a unit vector, since MoverSerpiente uses only its angle.
Vector2 PlayerSerpientes::IA_Direccion() {
    const Vector2 p = Cabeza(), r = Frente(), u = Izquierda();
    const float ahora = engine::Time::time();
    const auto rayo = [&](Vector2 desde, Vector2 hacia, float largo) {
        return engine::Physics2D::Raycast(desde, Vec2::Normalized(hacia), largo, IA_mask0);
    };
    // Two feelers point 45 degrees to the left and right of the heading, starting 0.24 off the
    // axis.
    const engine::RaycastHit2D a = rayo(p + u * 0.24f, r + u, 1.8f);
    const engine::RaycastHit2D b = rayo(p - u * 0.24f, r - u, 1.8f);
    const engine::RaycastHit2D c = rayo(p + r * 0.1f + u * 0.24f, u, 0.2f);
    const engine::RaycastHit2D d = rayo(p + r * 0.1f - u * 0.24f, -u, 0.2f);
    const float angulo = engine::Mathf::Atan2Deg(r.y, r.x);
    // The box is 0.5 long and swept 1 unit from a centre 0.52 ahead, so it covers 0.27 to 1.77 in
    // front of the head and 0.3 to either side.
    const engine::RaycastHit2D e = engine::Physics2D::BoxCast(p + r * 0.52f, {0.5f, 0.6f}, angulo, r, 1, IA_mask0);
    if (e) {
        // Each sighting delays the food search: seen at 10.0 with a wait of 0.2, the bot seeks
        // food again only after 10.2 and goes straight meanwhile if the way is clear, instead of
        // turning straight back.
        IA_temporizadorBusqueda = ahora + IA_tiempoBusqueda;
        if (a && b) {
            // The nearer hit decides: 0.6 on the left against 1.2 on the right turns right. A tie,
            // or a front hit that neither feeler sees, falls to sentido.
            if (a.distance < b.distance) return -u;
            if (a.distance > b.distance) return u;
            return u * float(sentido);
        }
        if (a) return -u;
        if (b) return u;
        return u * float(sentido);
    }
    if (c) {
        IA_temporizadorBusqueda = ahora + IA_tiempoBusqueda;
        return -u;
    }
    if (d) {
        IA_temporizadorBusqueda = ahora + IA_tiempoBusqueda;
        return u;
    }
    if (ahora > IA_temporizadorBusqueda) {
        IA_DefinirObjetivo();
        return IA_objetivo - p;
    }
    return r;
}

void PlayerSerpientes::IA_Update() { MoverSerpiente(IA_Direccion()); }

void PlayerSerpientes::IA_DefinirObjetivo() {
    const Vector2 p = Cabeza(), r = Frente();
    // A box 1 long and 3 wide swept 2 units searches from the head to 3 ahead and 1.5 to each
    // side.
    const engine::RaycastHit2D hit =
        engine::Physics2D::BoxCast(p + r * 0.5f, {1, 3}, engine::Mathf::Atan2Deg(r.y, r.x), r, 2, IA_mask1);
    // With nothing found the target lies 0.2 ahead, which keeps the bot going straight.
    IA_objetivo = hit && hit.transform() ? hit.transform()->position2D() : p + r * 0.2f;
}

}  // namespace N034_Serpientes
