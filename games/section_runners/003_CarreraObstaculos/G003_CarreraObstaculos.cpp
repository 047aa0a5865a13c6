/*
 * Runs an obstacle race in which joysticks push physics bodies to the right and a racer who falls
 * past the view's left edge is out. AlEmpezar centres the column of racers and measures the
 * camera's lead; after that each physics step drives, caps and turns the racers, then moves the
 * view, while ActualizarJuego adds obstacles ahead and drops those left behind. The steps are tied
 * together by cameraPosXMax, the furthest x reached: it places the camera, whose edges in turn
 * decide eliminations and when obstacles appear.
 */
#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"

#include <algorithm>
#include <cmath>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace N003_CarreraObstaculos {

using engine::Vector2;
using engine::Vector3;

const Comun::FichaJuego& G003_CarreraObstaculos::Ficha() const {
    // Built once, at the first call, so the returned reference stays valid. The time limit is a
    // function of the settings rather than a stored number, so it is worked out when called.
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // People only: the race has no bot seats, whatever bot count another game left behind.
        .plazas = {.plazasDevice = 0},
        // Out in the order they went, the last one (or those left when the time runs out) first.
        .forma = Comun::FormaPosiciones::Eliminacion,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = false,
        .continuable = false,
        .conBot = false,
        .finConQuedan = 1,
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) { return float(g.G003_TiempoJuego); }},
    };
    return ficha;
}

// Stacks the racers upwards by index, a unit apart; AlEmpezar relies on this order when it centres
// the column.
void G003_CarreraObstaculos::PrepararJugador(int n, engine::GameObject& go) {
    go.transform().SetPosition(go.transform().position() + Vector3(0, float(n), 0));
    // Every racer is ranked without a score.
    FijarPuntos(n, -1);
}

// The right edge's world x equals half the view's width only while the camera is centred on x = 0,
// so the lead has to be measured before MoverVista shifts it.
void G003_CarreraObstaculos::AlEmpezar() {
    audioS = GetComponent<engine::AudioSource>();
    // 0.6 of the half view: the furthest point reached stays 0.3 view widths right of the centre.
    if (const engine::Camera* camara = Camara())
        desplazamientoXCamara = 0.6f * camara->ScreenToWorldPoint({float(engine::Screen::width()), 0, 0}).x;
    posXUltimoObstaculo = 1;
    if (!prefabJugador || !jugadoresGO) {
        engine::Log::Error("G003_CarreraObstaculos: no player template or players' parent");
    } else {
        // The column of players, one unit apart, centred on the group's height and 3 units left.
        engine::Transform& grupo = jugadoresGO->transform();
        if (grupo.childCount() > 0) {
            // Six racers at y 0 to 5 give a height of 5, so the group drops 2.5 and they stand
            // from -2.5 to 2.5.
            const float alto = grupo.GetChild(grupo.childCount() - 1)->position().y - grupo.GetChild(0)->position().y;
            grupo.SetPosition(grupo.position() - Vector3(3, alto / 2, 0));
        }
        // A moving parent does not carry a dynamic body: each one is put where its object now stands.
        for (int i = 0; i < Total(); ++i)
            if (engine::Rigidbody2D* rb = JugadorComo<engine::Rigidbody2D>(i)) rb->SetPosition(rb->transform().position2D());
    }
    engine::Physics2D::velocityThreshold = Comun::Globales().umbralVelocidadRebote;
}

void G003_CarreraObstaculos::ActualizarJuego() {
    SpawnObstaculo();
    EliminarObstaculos();
}

void G003_CarreraObstaculos::FixedUpdate() {
    const float paso = engine::Time::deltaTime();
    for (int i = 0; i < Total(); ++i) {
        // The race may end at any player of the step; nobody moves after it.
        if (!jugando) return;
        if (!EnJuego(i)) continue;
        engine::GameObject* go = Jugador(i);
        engine::Rigidbody2D* rb = go ? go->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (!rb) continue;

        const Vector2 palanca = Direccion(i);
        const float largo = engine::Vec2::Magnitude(palanca);
        // Dividing by the length gives full push at any tilt; the test above keeps a centred stick
        // from dividing by zero.
        if (largo > 0) rb->AddForce(palanca / largo * velocidad * paso);

        Vector2 v = rb->velocity();
        const float rapidez = engine::Vec2::Magnitude(v);
        // Caps the speed and keeps the direction: with a limit of 5, (6, 8) becomes (3, 4).
        if (rapidez > maxVelocidad) {
            v = v / rapidez * maxVelocidad;
            rb->SetVelocity(v);
        }
        // A racer at rest keeps his heading, since atan2(0, 0) would swing him round to +x.
        if (v.x != 0 || v.y != 0) {
            engine::Transform& t = go->transform();
            const float angulo = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
            t.SetRotation(engine::Quat::Lerp(t.rotation(), engine::Quat::Euler(0, 0, angulo), velRotacion));
        }
        if (engine::Animator* animator = go->GetComponent<engine::Animator>())
            animator->SetFloat("miVelocidad", engine::Vec2::Magnitude(rb->velocity()));

        if (go->transform().position().x < Bordes().izquierdo) Morir(i);
        MaxXJugadores();
        MoverVista();
    }
}

// The maximum can only rise, so a leader who is knocked back or goes out does not pull the view
// back.
void G003_CarreraObstaculos::MaxXJugadores() {
    for (int n = 0; n < Total(); ++n)
        if (const engine::GameObject* go = Jugador(n)) cameraPosXMax = std::max(cameraPosXMax, go->transform().position().x);
}

void G003_CarreraObstaculos::MoverVista() {
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const Vector3 p = t.position();
    t.SetPosition({cameraPosXMax - desplazamientoXCamara, p.y, p.z});
    if (bordesGO) bordesGO->transform().SetPosition({t.position().x, p.y, 0});
}

// Adds at most one column per call, once the right edge has passed the last one. The new x lies 1
// to 5 units further: from the starting value of 1, the first column lands between 2 and 6.
void G003_CarreraObstaculos::SpawnObstaculo() {
    if (Bordes().derecho <= posXUltimoObstaculo) return;
    const float x = posXUltimoObstaculo + 3 + engine::Random::Range(-2.f, 2.f);
    // One obstacle, a second one half the time.
    int hechos = 0;
    do {
        // One draw picks both picture and mass, so obstaculoSprites must hold the light obstacle
        // first and the heavy one second.
        const int k = engine::Random::Range(0, 2);
        if (plantillaObstaculo && obstaculosGO) {
            engine::GameObject* go = engine::Instantiate(*plantillaObstaculo, &obstaculosGO->transform());
            if (auto* sprite = go->GetComponent<engine::SpriteRenderer>(); sprite && size_t(k) < obstaculoSprites.size())
                sprite->sprite = obstaculoSprites[size_t(k)];
            engine::Transform& t = go->transform();
            t.SetPosition(t.position() + Vector3(x, engine::Random::Range(-2.5f, 2.5f), 0));
            if (auto* rb = go->GetComponent<engine::Rigidbody2D>()) {
                rb->SetMass(k == 0 ? kMasaLigero : kMasaPesado);
                rb->SetPosition(t.position2D());
            }
        }
        // The limit is drawn again at each test, as 1 or 2: after one obstacle it allows another
        // half the time, after two it always stops.
        hechos++;
    } while (hechos < engine::Random::Range(1, 3));
    posXUltimoObstaculo = x;
}

void G003_CarreraObstaculos::EliminarObstaculos() {
    if (!obstaculosGO) return;
    engine::Transform& padre = obstaculosGO->transform();
    const float izquierdo = Bordes().izquierdo;
    // Goes backwards so that removing a child cannot shift the ones still to be checked.
    for (int k = padre.childCount() - 1; k >= 0; --k) {
        engine::Transform* hijo = padre.GetChild(k);
        if (hijo->position().x < izquierdo - kMargenEliminar) engine::Destroy(&hijo->gameObject());
    }
}

void G003_CarreraObstaculos::Morir(int player) {
    // Once per player, and only while the race runs.
    if (!jugando || !EnJuego(player)) return;
    if (engine::GameObject* go = Jugador(player)) go->SetActive(false);
    if (audioS) audioS->Play();
    // Has to come before the terminado() test, because this elimination may be the one that ends
    // the race.
    Eliminar(player);
    // The winner's stick goes too.
    if (terminado() && controlJoystick)
        for (int n : OrdenSupervivientes()) controlJoystick->DesactivarJoystick(n);
}

// Ranks those still in by x, furthest first. Ties keep the base order, and a player without an
// object goes last: x of 4, 9 and 4 for players 0, 1 and 2 gives 1, 0, 2 if the base order is 0,
// 1, 2.
std::vector<int> G003_CarreraObstaculos::OrdenSupervivientes() const {
    std::vector<int> quedan = JuegoBase::OrdenSupervivientes();
    auto x = [this](int n) {
        const engine::GameObject* go = Jugador(n);
        return go ? go->transform().position().x : -engine::Mathf::Infinity;
    };
    std::stable_sort(quedan.begin(), quedan.end(), [&](int a, int b) { return x(a) > x(b); });
    return quedan;
}

}  // namespace N003_CarreraObstaculos
