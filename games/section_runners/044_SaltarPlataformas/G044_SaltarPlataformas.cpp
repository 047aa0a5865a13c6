#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
#include "games/section_runners/044_SaltarPlataformas/Plataforma.h"
#include "games/section_runners/044_SaltarPlataformas/PlayerSaltar.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace N044_SaltarPlataformas {

PlayerSaltar* G044_SaltarPlataformas::Jugador(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

engine::Camera* G044_SaltarPlataformas::Camara() const {
    return cameraMain ? cameraMain.Get() : engine::Camera::main();
}

void G044_SaltarPlataformas::MedirBordes() {
    const Comun::BordesVista bordes = Comun::BordesVista::De(Camara());
    bordeIzquierdo = bordes.izquierdo;
    bordeDerecho = bordes.derecho;
    bordeSuperior = bordes.superior;
    bordeInferior = bordes.inferior;
}

void G044_SaltarPlataformas::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    // No bots: Single is the one human, Device the humans on the phone.
    plazas = Comun::ResolverPlazas(globales, kJuegoID, {.botsSingle = 0, .plazasDevice = 0});
    jugadoresDevice = plazas.humanos;
    jugadoresBot = 0;
    jugadoresTotales = jugadoresDevice;
    nivel = plazas.nivel;

    aleatoriosPeso = {};
    aleatoriosPeso.NuveosElementos(Plataforma::kNinguna, 30);
    aleatoriosPeso.NuveosElementos(Plataforma::kNormal, 25 - nivel);
    aleatoriosPeso.NuveosElementos(Plataforma::kParpadeo, 30 - nivel);
    aleatoriosPeso.NuveosElementos(Plataforma::kRompible, 30 - nivel);

    if (metaGO) metaGO->transform().SetPosition({MetaNivel(nivel), 0, 0});
    frecuenciaEnemigos = FrecuenciaEnemigosNivel(nivel);
    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    arrayPuntuacion.assign(size_t(jugadoresTotales), 0.f);
    arrayMuertos.assign(size_t(jugadoresTotales), false);
    llegados_.assign(size_t(jugadoresTotales), false);
    MedirBordes();
    limiteCamara = (bordeDerecho - bordeIzquierdo) * 0.5f - 1.5f;
    audioSource = GetComponent<engine::AudioSource>();

    // Sideways gravity: down the screen's climb is +x. Put back when the scene goes, so nothing after
    // the game falls sideways.
    gravedadAnterior_ = engine::Physics2D::gravity;
    engine::Physics2D::gravity = {9.81f, 0};
    capas_.emplace();
    using L = engine::Layers;
    const int jugadores = L::NameToLayer(kCapaJugadores), subiendo = L::NameToLayer(kCapaSubiendo);
    // Climbers pass each other, and pass up through the platforms.
    engine::Physics2D::IgnoreLayerCollision(jugadores, jugadores);
    engine::Physics2D::IgnoreLayerCollision(jugadores, subiendo);
    engine::Physics2D::IgnoreLayerCollision(subiendo, subiendo);
    engine::Physics2D::IgnoreLayerCollision(subiendo, L::NameToLayer(kCapaPlataformas));
}

void G044_SaltarPlataformas::OnDestroy() {
    if (instance.Get() == this) {
        engine::Physics2D::gravity = gravedadAnterior_;
        capas_.reset();
    }
    Comun::SoltarInstancia(instance, this);
}

void G044_SaltarPlataformas::Start() {
    VariablesGlobales& globales = Comun::StartJuego(this);
    if (controlBotones) {
        controlBotones->ConfigurarControlJoystick(jugadoresDevice, globales.coloresJugadores);
        if (plazas.single) controlBotones->CubrirPantalla();
    }
    lineaPlataformas = std::floor(bordeDerecho) - 1;
    CrearFilas();
    if (sueloG0) sueloG0->transform().SetPosition({std::floor(bordeDerecho) + 0.5f, 0, 0});
    CrearJugadores();
    ColocarJugadores();
    const float ahora = engine::Time::time();
    temporizadorEnemigos = ahora + frecuenciaEnemigos;
    jugando = true;
    inicioMovimientoCamara = ahora + kEsperaCamara;
}

void G044_SaltarPlataformas::CrearFilas() {
    while (lineaPlataformas > bordeIzquierdo - 2) CrearFila();
}

void G044_SaltarPlataformas::CrearFila() {
    const float r = engine::Random::Range(0.f, 5.f);
    for (int k = 0; k < 5; ++k) {
        const int tipo = k == 0 ? Plataforma::kNormal : aleatoriosPeso.ObtenerAleatorio();
        if (tipo == Plataforma::kNinguna || !plantillaPlataforma || !plataformasGO) continue;
        engine::GameObject* go = engine::Instantiate(*plantillaPlataforma, &plataformasGO->transform());
        go->transform().SetPosition({lineaPlataformas, r - 4.f + 2.f * float(k), 0});
        if (Plataforma* plataforma = go->GetComponent<Plataforma>()) {
            plataforma->sentido = sentidoPLataformas;
            plataforma->tipoPlataforma = tipo;
        }
    }
    lineaPlataformas -= separacionPlataformas;
    sentidoPLataformas = -sentidoPLataformas;
}

void G044_SaltarPlataformas::CrearJugadores() {
    if (!plantillaJugador || !jugadoresGO) {
        engine::Log::Error("G044_SaltarPlataformas: no player template or players' parent");
        return;
    }
    std::vector<int> aspectos(static_cast<size_t>(kMaxJugadores));
    std::iota(aspectos.begin(), aspectos.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(aspectos);
    const VariablesGlobales& globales = Comun::Globales();
    for (int i = 0; i < jugadoresTotales; ++i) {
        engine::GameObject* go = engine::Instantiate(*plantillaJugador, &jugadoresGO->transform());
        go->name = "Player" + std::to_string(i) + (plazas.EsBot(i) ? "Bot" : "");
        PlayerSaltar* jugador = go->GetComponent<PlayerSaltar>();
        if (!jugador) {
            engine::Log::Error("G044_SaltarPlataformas: the player template has no PlayerSaltar");
            continue;
        }
        arrayJugadores[size_t(i)] = jugador;
        jugador->numPlayer = i;
        // Left out of the Device chain: out from the start, ranked last.
        if (!plazas.single && !globales.jugadoresDeviceActivos[size_t(i)]) {
            go->SetActive(false);
            arrayMuertos[size_t(i)] = true;
            numeroMuertosDevice++;
            numeroMuertosTotales++;
            arrayPuntuacion[size_t(i)] = kPuntuacionFuera;
            if (controlBotones) controlBotones->DesactivarBoton(i);
        }
        jugador->ConfigurarPlayer(aspectos[size_t(i)]);
    }
}

void G044_SaltarPlataformas::ColocarJugadores() {
    const int n = jugadoresTotales;
    const float primero = -float(n / 2) + (n % 2 == 0 ? 0.5f : 0.f);
    for (int i = 0; i < n; ++i)
        if (PlayerSaltar* jugador = Jugador(i)) {
            const engine::Vector2 donde{std::floor(bordeDerecho), primero + float(i)};
            jugador->transform().SetPosition({donde.x, donde.y, 0});
            if (jugador->rb) jugador->rb->SetPosition(donde);
        }
}

float G044_SaltarPlataformas::MinPosXPlayerActivos() const {
    float minimo = std::numeric_limits<float>::infinity();
    for (const auto& ref : arrayJugadores)
        if (const PlayerSaltar* jugador = ref.Get(); jugador && jugador->gameObject().activeInHierarchy())
            minimo = std::min(minimo, jugador->transform().position().x);
    return minimo;
}

void G044_SaltarPlataformas::NuevoEnemigo() {
    if (plantillaEnemigo && enemigosGO) engine::Instantiate(*plantillaEnemigo, &enemigosGO->transform());
    temporizadorEnemigos = engine::Time::time() + frecuenciaEnemigos;
}

void G044_SaltarPlataformas::LateUpdate() {
    if (!jugando) return;
    const float ahora = engine::Time::time();
    if (ahora > temporizadorEnemigos) NuevoEnemigo();
    // Once the creep has begun it moves the view on every second frame.
    if (ahora > inicioMovimientoCamara && velocidadCamara == 0) velocidadCamara = 0.1f + 0.01f * float(nivel - 1);
    else velocidadCamara = 0;
    engine::Camera* camara = Camara();
    if (camara) {
        engine::Transform& t = camara->transform();
        t.Translate({-velocidadCamara * engine::Time::deltaTime(), 0, 0}, engine::Space::World);
        MedirBordes();
        const float m = MinPosXPlayerActivos();
        const engine::Vector3 p = t.position();
        if (m < p.x - limiteCamara) {
            t.SetPosition({m + limiteCamara, 0, p.z});
            MedirBordes();
        }
    }
    CrearFilas();
}

bool G044_SaltarPlataformas::Contado(int numPlayer) const {
    return numPlayer < 0 || numPlayer >= jugadoresTotales || arrayMuertos[size_t(numPlayer)] || llegados_[size_t(numPlayer)];
}

void G044_SaltarPlataformas::Morir(int numPlayer) {
    // A player out or arrived already counts once.
    if (Contado(numPlayer)) return;
    if (plazas.EsHumano(numPlayer)) numeroMuertosDevice++;
    numeroMuertosTotales++;
    arrayMuertos[size_t(numPlayer)] = true;
    PlayerSaltar* jugador = Jugador(numPlayer);
    if (jugador) arrayPuntuacion[size_t(numPlayer)] = std::floor(jugador->transform().position().x);
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (jugador) {
        if (jugadoresGO) jugador->transform().SetParent(&jugadoresGO->transform());
        jugador->gameObject().SetActive(false);
    }
    if (audioSource && sonidos[1]) audioSource->PlayOneShot(sonidos[1]);
    if (plazas.single) {
        Single_FinJuego(true);
        return;
    }
    if (numeroMuertosDevice + numeroLlegadosDevice >= jugadoresDevice) FinJuegoDevice(numeroLlegadosDevice == 0);
}

void G044_SaltarPlataformas::LlegadaMeta(int numPlayer) {
    if (Contado(numPlayer)) return;
    llegados_[size_t(numPlayer)] = true;
    if (plazas.EsHumano(numPlayer)) numeroLlegadosDevice++;
    numeroLlegadosTotales++;
    const float meta = metaGO ? metaGO->transform().position().x : MetaNivel(nivel);
    arrayPuntuacion[size_t(numPlayer)] = std::floor(meta) + float(numeroLlegadosDevice) - kPuntuacionFuera;
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (audioSource && sonidos[0]) audioSource->PlayOneShot(sonidos[0]);
    if (plazas.single) {
        Single_FinJuego(false);
        return;
    }
    if (numeroMuertosDevice + numeroLlegadosDevice >= jugadoresDevice) FinJuegoDevice(false);
}

void G044_SaltarPlataformas::Single_FinJuego(bool muerto) {
    if (!jugando) return;
    jugando = false;
    fin_.Single(muerto, numRewarded > 0);
}

void G044_SaltarPlataformas::FinJuegoDevice(bool todosMuertos) {
    if (!jugando) return;
    jugando = false;
    std::vector<Comun::Puntuacion> enOrden;
    for (int j = 0; j < jugadoresDevice; ++j) enOrden.push_back({j, arrayPuntuacion[size_t(j)]});
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, enOrden,
                              {.puntuacionOculta = true, .contarPuntuacionTorneo = true});
    std::optional<std::vector<int>> ganadores;
    if (!todosMuertos) {
        ganadores.emplace();
        for (int j = 0; j < jugadoresTotales; ++j)
            if (!arrayMuertos[size_t(j)]) ganadores->push_back(j);
    }
    fin_.DeviceNiveles(ganadores);
}

void G044_SaltarPlataformas::ContinuarJuego() {
    numRewarded++;
    fin_.Reanudar();
    if (controlBotones) controlBotones->ActivarBoton(0);
    if (enemigosGO)
        for (engine::Transform* enemigo : enemigosGO->transform().children()) engine::Destroy(&enemigo->gameObject());
    PlayerSaltar* jugador = Jugador(0);
    const Plataforma* masBaja = nullptr;
    if (plataformasGO)
        for (const engine::Transform* hijo : plataformasGO->transform().children()) {
            const Plataforma* p = hijo->gameObject().GetComponent<Plataforma>();
            if (!p || p->tipoPlataforma != Plataforma::kNormal || hijo->gameObject().isPendingDestroy()) continue;
            if (!masBaja || hijo->position().x > masBaja->transform().position().x) masBaja = p;
        }
    if (jugador) {
        if (masBaja) {
            const engine::Vector3 p = masBaja->transform().position();
            jugador->transform().SetPosition({p.x - 0.3f, p.y, 0});
            if (jugador->rb) {
                jugador->rb->SetPosition({p.x - 0.3f, p.y});
                jugador->rb->SetVelocity({0, 0});
            }
        }
        if (engine::Camera* camara = Camara()) {
            engine::Transform& t = camara->transform();
            const float x = jugador->transform().position().x - (bordeDerecho - bordeIzquierdo) * 0.5f + 1;
            t.SetPosition({x, t.position().y, t.position().z});
            MedirBordes();
        }
        // The fall is taken back: he plays on from the platform.
        arrayMuertos[0] = false;
        if (numeroMuertosDevice > 0) numeroMuertosDevice--;
        if (numeroMuertosTotales > 0) numeroMuertosTotales--;
        jugador->gameObject().SetActive(true);
    }
    jugando = true;
    inicioMovimientoCamara = engine::Time::time() + kEsperaCamara;
}

}  // namespace N044_SaltarPlataformas
