#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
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
#include "platform/ui/Text.h"

namespace N003_CarreraObstaculos {

using engine::Vector2;
using engine::Vector3;

void G003_CarreraObstaculos::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    // People only: the race has no bot seats, whatever bot count another game left behind.
    plazas_ = Comun::ResolverPlazas(globales, kJuegoID, {.plazasDevice = 0});
}

void G003_CarreraObstaculos::OnDestroy() { Comun::SoltarInstancia(instance, this); }

std::vector<int> G003_CarreraObstaculos::JugadoresEnCarrera() const {
    std::vector<int> enCarrera;
    for (int k = 0; k < int(jugadoresActivos.size()); ++k)
        if (jugadoresActivos[size_t(k)]) enCarrera.push_back(k);
    return enCarrera;
}

void G003_CarreraObstaculos::LeerBordes() {
    const Comun::BordesVista bordes = Comun::BordesVista::De();
    bordeIzquierdo = bordes.izquierdo;
    bordeDerecho = bordes.derecho;
}

void G003_CarreraObstaculos::Start() {
    VariablesGlobales& globales = Comun::StartJuego(nullptr);
    audioS = GetComponent<engine::AudioSource>();

    // 0.6 of the half view: the furthest point reached stays 0.3 view widths right of the centre.
    if (const engine::Camera* camara = engine::Camera::main())
        desplazamientoXCamara = 0.6f * camara->ScreenToWorldPoint({float(engine::Screen::width()), 0, 0}).x;
    posXUltimoObstaculo = 1;

    const int n = plazas_.humanos;
    arrayRB.assign(size_t(n), nullptr);
    arrayAnimator.assign(size_t(n), nullptr);
    arrayJugadores.assign(size_t(n), nullptr);
    jugadoresActivos.assign(size_t(n), false);
    if (!plantillaJugador || !jugadoresGO) {
        engine::Log::Error("G003_CarreraObstaculos: no player template or players' parent");
    } else {
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = engine::Instantiate(*plantillaJugador, &jugadoresGO->transform());
            go->name = "Player" + std::to_string(i);
            if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->color = globales.coloresJugadores[size_t(i)];
            go->transform().SetPosition(go->transform().position() + Vector3(0, float(i), 0));
            arrayJugadores[size_t(i)] = go;
            arrayRB[size_t(i)] = go->GetComponent<engine::Rigidbody2D>();
            arrayAnimator[size_t(i)] = go->GetComponent<engine::Animator>();
            jugadoresActivos[size_t(i)] = true;
        }
        // The column of players, one unit apart, centred on the group's height and 3 units left.
        engine::Transform& grupo = jugadoresGO->transform();
        if (grupo.childCount() > 0) {
            const float alto = grupo.GetChild(grupo.childCount() - 1)->position().y - grupo.GetChild(0)->position().y;
            grupo.SetPosition(grupo.position() - Vector3(3, alto / 2, 0));
        }
        // A moving parent does not carry a dynamic body: each one is put where its object now stands.
        for (int i = 0; i < n; ++i)
            if (engine::Rigidbody2D* rb = arrayRB[size_t(i)].Get()) rb->SetPosition(rb->transform().position2D());
    }

    LeerBordes();
    if (controlJoystick) controlJoystick->ConfigurarControlJoystick(n, globales.coloresJugadores);

    tiempoTotal = float(globales.G003_TiempoJuego);
    engine::Physics2D::velocityThreshold = globales.umbralVelocidadRebote;
    MostrarSegundos();
    jugando = true;
}

void G003_CarreraObstaculos::MostrarSegundos() {
    const std::string texto = std::to_string(int(std::ceil(tiempoTotal - temporizador)));
    for (engine::Text* display : {txtSegundero1.Get(), txtSegundero2.Get()})
        if (display) display->text = texto;
}

void G003_CarreraObstaculos::Update() {
    if (!jugando) return;
    temporizador += engine::Time::deltaTime();
    MostrarSegundos();
    if (std::ceil(tiempoTotal - temporizador) <= 0) FinJuegoTemporizador();
    SpawnObstaculo();
    EliminarObstaculos();
}

void G003_CarreraObstaculos::FixedUpdate() {
    const float paso = engine::Time::deltaTime();
    for (int i = 0; i < NumeroJugadores(); ++i) {
        // The race may end at any player of the step; nobody moves after it.
        if (!jugando) return;
        if (!jugadoresActivos[size_t(i)]) continue;
        engine::Rigidbody2D* rb = arrayRB[size_t(i)].Get();
        engine::GameObject* go = arrayJugadores[size_t(i)].Get();
        if (!rb || !go) continue;

        const Vector2 palanca = controlJoystick ? controlJoystick->Direction(i) : Vector2(0, 0);
        const float largo = engine::Vec2::Magnitude(palanca);
        if (largo > 0) rb->AddForce(palanca / largo * velocidad * paso);

        Vector2 v = rb->velocity();
        const float rapidez = engine::Vec2::Magnitude(v);
        if (rapidez > maxVelocidad) {
            v = v / rapidez * maxVelocidad;
            rb->SetVelocity(v);
        }
        if (v.x != 0 || v.y != 0) {
            engine::Transform& t = go->transform();
            const float angulo = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
            t.SetRotation(engine::Quat::Lerp(t.rotation(), engine::Quat::Euler(0, 0, angulo), velRotacion));
        }
        if (engine::Animator* animator = arrayAnimator[size_t(i)].Get())
            animator->SetFloat("miVelocidad", engine::Vec2::Magnitude(rb->velocity()));

        if (go->transform().position().x < bordeIzquierdo) Morir(i);
        MaxXJugadores();
        MoverVista();
    }
}

void G003_CarreraObstaculos::MaxXJugadores() {
    for (const auto& ref : arrayJugadores)
        if (const engine::GameObject* go = ref.Get()) cameraPosXMax = std::max(cameraPosXMax, go->transform().position().x);
}

void G003_CarreraObstaculos::MoverVista() {
    engine::Camera* camara = engine::Camera::main();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const Vector3 p = t.position();
    t.SetPosition({cameraPosXMax - desplazamientoXCamara, p.y, p.z});
    if (bordesGO) bordesGO->transform().SetPosition({t.position().x, p.y, 0});
    LeerBordes();
}

void G003_CarreraObstaculos::SpawnObstaculo() {
    if (bordeDerecho <= posXUltimoObstaculo) return;
    const float x = posXUltimoObstaculo + 3 + engine::Random::Range(-2.f, 2.f);
    // One obstacle, a second one half the time.
    int hechos = 0;
    do {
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
        hechos++;
    } while (hechos < engine::Random::Range(1, 3));
    posXUltimoObstaculo = x;
}

void G003_CarreraObstaculos::EliminarObstaculos() {
    if (!obstaculosGO) return;
    engine::Transform& padre = obstaculosGO->transform();
    for (int k = padre.childCount() - 1; k >= 0; --k) {
        engine::Transform* hijo = padre.GetChild(k);
        if (hijo->position().x < bordeIzquierdo - kMargenEliminar) engine::Destroy(&hijo->gameObject());
    }
}

void G003_CarreraObstaculos::Morir(int player) {
    // Once per player, and only while the race runs.
    if (!jugando || player < 0 || player >= NumeroJugadores() || !jugadoresActivos[size_t(player)]) return;
    jugadoresActivos[size_t(player)] = false;
    if (engine::GameObject* go = arrayJugadores[size_t(player)].Get()) go->SetActive(false);
    if (controlJoystick) controlJoystick->DesactivarJoystick(player);
    if (audioS) audioS->Play();
    eliminados_.push_back({player, -1});
    if (int(eliminados_.size()) + 1 == NumeroJugadores()) {
        if (controlJoystick) controlJoystick->DesactivarJoystick(JugadoresEnCarrera().front());
        FinJuego();
    }
}

void G003_CarreraObstaculos::EscribirFin(const std::vector<Comun::Puntuacion>& enCarrera) {
    // Each entry goes to the front: the first out ends last, the last given leads.
    std::vector<Comun::Puntuacion> enOrden = eliminados_;
    enOrden.insert(enOrden.end(), enCarrera.begin(), enCarrera.end());
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, enOrden,
                              {.ordenar = false, .puntuacionOculta = true, .contarPuntuacionTorneo = false});
    fin_.Device();
}

void G003_CarreraObstaculos::FinJuego() {
    if (!jugando) return;
    jugando = false;
    engine::Log::Message("FinJuego");
    // The first player still in the race leads.
    std::vector<Comun::Puntuacion> enCarrera;
    const std::vector<int> quedan = JugadoresEnCarrera();
    for (auto it = quedan.rbegin(); it != quedan.rend(); ++it) enCarrera.push_back({*it, -1});
    EscribirFin(enCarrera);
}

void G003_CarreraObstaculos::FinJuegoTemporizador() {
    if (!jugando) return;
    jugando = false;
    engine::Log::Message("FinJuegoTemporizador");
    // Given least x first, so the furthest right leads; at equal x the lower number goes ahead.
    struct EnPista {
        int jugador;
        float x;
    };
    std::vector<EnPista> pista;
    for (int k : JugadoresEnCarrera())
        if (const engine::GameObject* go = arrayJugadores[size_t(k)].Get()) pista.push_back({k, go->transform().position().x});
    std::sort(pista.begin(), pista.end(), [](const EnPista& a, const EnPista& b) {
        return a.x != b.x ? a.x < b.x : a.jugador > b.jugador;
    });
    std::vector<Comun::Puntuacion> enCarrera;
    for (const EnPista& p : pista) enCarrera.push_back({p.jugador, -1});
    EscribirFin(enCarrera);
}

}  // namespace N003_CarreraObstaculos
