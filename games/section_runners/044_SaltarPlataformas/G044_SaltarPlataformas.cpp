/*
 * Keeps the race's state from waking to the result. AlDespertar sets what depends on the level and
 * turns gravity sideways, AlEmpezar lays the first rows and lines up the players, and LateUpdate
 * then releases enemies, moves the camera and extends the rows. lineaPlataformas holds the x of
 * the next row and is shared by the start and the frame loop. Morir and LlegadaMeta turn an x into
 * a score where lower is better, and Contado keeps a player from scoring twice through them.
 */
#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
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

const Comun::FichaJuego& G044_SaltarPlataformas::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots: Single is the one human, Device the humans on the phone.
        .plazas = {.botsSingle = 0, .plazasDevice = 0},
        // A climber's look is one of the six pictures, drawn in its own colours.
        .colorearJugador = false,
        // Every human by his score, lowest first: arrivals (goal - 1000, first in first), falls, left out.
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        .nivelesDevice = true,
        .conBot = false,
    };
    return ficha;
}

PlayerSaltar* G044_SaltarPlataformas::Saltador(int numPlayer) const { return JugadorComo<PlayerSaltar>(numPlayer); }

void G044_SaltarPlataformas::AlDespertar() {
    nivel = plazas().nivel;
    aleatoriosPeso = {};
    // The weight of a gap stays at 30 while the platforms lose one per level, so gaps take a
    // growing share: 30 against 24, 29 and 29 at level 1, 30 against 20, 25 and 25 at level 5.
    aleatoriosPeso.NuveosElementos(Plataforma::kNinguna, 30);
    aleatoriosPeso.NuveosElementos(Plataforma::kNormal, 25 - nivel);
    aleatoriosPeso.NuveosElementos(Plataforma::kParpadeo, 30 - nivel);
    aleatoriosPeso.NuveosElementos(Plataforma::kRompible, 30 - nivel);

    if (metaGO) metaGO->transform().SetPosition({MetaNivel(nivel), 0, 0});
    frecuenciaEnemigos = FrecuenciaEnemigosNivel(nivel);
    llegados_.assign(size_t(Total()), false);
    const Comun::BordesVista bordes = Bordes();
    // Half the view's width less a margin of 1.5, the room LateUpdate leaves between the highest
    // climber and the left edge; a view 20 wide gives 8.5.
    limiteCamara = (bordes.derecho - bordes.izquierdo) * 0.5f - 1.5f;
    audioSource = GetComponent<engine::AudioSource>();

    // Sideways gravity: down the screen's climb is +x. Put back when the scene goes, so nothing after
    // the game falls sideways.
    gravedadAnterior_ = engine::Physics2D::gravity;
    engine::Physics2D::gravity = {9.81f, 0};
    GuardarCapas();
    using L = engine::Layers;
    const int jugadores = L::NameToLayer(kCapaJugadores), subiendo = L::NameToLayer(kCapaSubiendo);
    // Climbers pass each other, and pass up through the platforms.
    engine::Physics2D::IgnoreLayerCollision(jugadores, jugadores);
    engine::Physics2D::IgnoreLayerCollision(jugadores, subiendo);
    engine::Physics2D::IgnoreLayerCollision(subiendo, subiendo);
    engine::Physics2D::IgnoreLayerCollision(subiendo, L::NameToLayer(kCapaPlataformas));
}

void G044_SaltarPlataformas::AlDestruir() {
    // A second copy removed at its Awake never changed the gravity.
    if (instance.Get() == this) engine::Physics2D::gravity = gravedadAnterior_;
}

void G044_SaltarPlataformas::PrepararJugador(int n, engine::GameObject& go) {
    PlayerSaltar* jugador = go.GetComponent<PlayerSaltar>();
    if (!jugador) {
        engine::Log::Error("G044_SaltarPlataformas: the player template has no PlayerSaltar");
        return;
    }
    jugador->numPlayer = n;
    // Left out of the Device chain: out from the start, ranked last.
    if (!EnJuego(n)) FijarPuntos(n, kPuntuacionFuera);
}

void G044_SaltarPlataformas::AlEmpezar() {
    if (!prefabJugador || !jugadoresGO) engine::Log::Error("G044_SaltarPlataformas: no player template or players' parent");
    if (controlBotones && EsSingle()) controlBotones->CubrirPantalla();
    const float derecho = Bordes().derecho;
    // CrearFilas starts from this x, so it must be set first. With the right edge at 12.4 the
    // first row lies at 11, the players at 12 and the ground at 12.5.
    lineaPlataformas = std::floor(derecho) - 1;
    CrearFilas();
    if (sueloG0) sueloG0->transform().SetPosition({std::floor(derecho) + 0.5f, 0, 0});
    std::vector<int> aspectos(static_cast<size_t>(kMaxJugadores));
    std::iota(aspectos.begin(), aspectos.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(aspectos);
    for (int i = 0; i < Total() && i < kMaxJugadores; ++i)
        if (PlayerSaltar* jugador = Saltador(i)) jugador->ConfigurarPlayer(aspectos[size_t(i)]);
    ColocarJugadores();
    const float ahora = engine::Time::time();
    temporizadorEnemigos = ahora + frecuenciaEnemigos;
    inicioMovimientoCamara = ahora + kEsperaCamara;
}

// Lays as many rows as it takes to reach 2 units beyond the left edge, or none if they are there
// already. The loop ends because CrearFila lowers lineaPlataformas, so separacionPlataformas must
// stay positive.
void G044_SaltarPlataformas::CrearFilas() {
    const float izquierdo = Bordes().izquierdo;
    while (lineaPlataformas > izquierdo - 2) CrearFila();
}

void G044_SaltarPlataformas::CrearFila() {
    // One offset shifts the whole row and keeps its slots 2 apart: r = 1.5 gives y of -2.5, -0.5,
    // 1.5, 3.5 and 5.5.
    const float r = engine::Random::Range(0.f, 5.f);
    for (int k = 0; k < 5; ++k) {
        // The first slot is always a plain platform, so the draw cannot leave a row with nothing
        // but gaps.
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

void G044_SaltarPlataformas::ColocarJugadores() {
    const int n = Total();
    // Centres the line of players on y = 0, one unit apart: four stand from -1.5 to 1.5, three
    // from -1 to 1.
    const float primero = -float(n / 2) + (n % 2 == 0 ? 0.5f : 0.f);
    const float derecho = Bordes().derecho;
    for (int i = 0; i < n; ++i)
        if (PlayerSaltar* jugador = Saltador(i)) {
            const engine::Vector2 donde{std::floor(derecho), primero + float(i)};
            jugador->transform().SetPosition({donde.x, donde.y, 0});
            if (jugador->rb) jugador->rb->SetPosition(donde);
        }
}

float G044_SaltarPlataformas::MinPosXPlayerActivos() const {
    float minimo = std::numeric_limits<float>::infinity();
    for (int n = 0; n < Total(); ++n)
        if (const PlayerSaltar* jugador = Saltador(n); jugador && jugador->gameObject().activeInHierarchy())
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
        // The speed alternates between zero and its value, so the view creeps at about half of it:
        // 0.12 at level 3 gives roughly 0.06 units a second.
        t.Translate({-velocidadCamara * engine::Time::deltaTime(), 0, 0}, engine::Space::World);
        const float m = MinPosXPlayerActivos();
        const engine::Vector3 p = t.position();
        // The camera follows toward -x only, so a climber who drops back does not pull it down.
        // With a limit of 8.5 and the camera at 0, a climber at -9 moves it to -0.5. When no
        // player is active m is +infinity and the test fails.
        if (m < p.x - limiteCamara) {
            t.SetPosition({m + limiteCamara, 0, p.z});
        }
    }
    CrearFilas();
}

// True also for a number out of range, so callers simply return. The range tests must come before
// llegados_ is indexed.
bool G044_SaltarPlataformas::Contado(int numPlayer) const {
    return numPlayer < 0 || numPlayer >= Total() || !EnJuego(numPlayer) || llegados_[size_t(numPlayer)];
}

int G044_SaltarPlataformas::Llegados() const { return int(std::count(llegados_.begin(), llegados_.end(), true)); }

void G044_SaltarPlataformas::Morir(int numPlayer) {
    // A player out or arrived already counts once.
    if (Contado(numPlayer)) return;
    PlayerSaltar* jugador = Saltador(numPlayer);
    if (jugador) {
        // The height reached is the score: a fall at x = -3.4 gives -4, which beats one at 2.7,
        // scored 2.
        FijarPuntos(numPlayer, std::floor(jugador->transform().position().x));
        if (jugadoresGO) jugador->transform().SetParent(&jugadoresGO->transform());
        jugador->gameObject().SetActive(false);
    }
    if (audioSource && sonidos[1]) audioSource->PlayOneShot(sonidos[1]);
    Eliminar(numPlayer);
}

void G044_SaltarPlataformas::LlegadaMeta(int numPlayer) {
    if (Contado(numPlayer)) return;
    // Set before the score is worked out, because Llegados must count this player too. At level 2
    // the line is at -11, so the first to arrive gets -1010 and the second -1009, far below the
    // score of a fall.
    llegados_[size_t(numPlayer)] = true;
    const float meta = metaGO ? metaGO->transform().position().x : MetaNivel(nivel);
    FijarPuntos(numPlayer, std::floor(meta) + float(Llegados()) - kPuntuacionFuera);
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (audioSource && sonidos[0]) audioSource->PlayOneShot(sonidos[0]);
    if (EsSingle()) FinSingle(false);
    else if (DebeTerminar()) Terminar();
}

// Arrivals are not passed to Eliminar, so they still count among those left. With four players,
// one fall and three arrivals leave 3 <= 3, and the race ends.
bool G044_SaltarPlataformas::DebeTerminar() const { return Quedan() <= Llegados(); }

std::vector<int> G044_SaltarPlataformas::OrdenSupervivientes() const {
    std::vector<int> llegados;
    for (int n : Humanos())
        if (llegados_[size_t(n)]) llegados.push_back(n);
    return llegados;
}

void G044_SaltarPlataformas::AlContinuar() {
    if (enemigosGO)
        for (engine::Transform* enemigo : enemigosGO->transform().children()) engine::Destroy(&enemigo->gameObject());
    PlayerSaltar* jugador = Saltador(0);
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
            const Comun::BordesVista bordes = Bordes();
            // Puts the view's right edge 1 unit below the player, leaving the rest of the view for
            // the climb: at x = -5.3 in a view 20 wide the camera goes to -14.3 and its right edge
            // to -4.3.
            const float x = jugador->transform().position().x - (bordes.derecho - bordes.izquierdo) * 0.5f + 1;
            t.SetPosition({x, t.position().y, t.position().z});
        }
        // The fall is taken back: he plays on from the platform.
        jugador->gameObject().SetActive(true);
    }
    // The creep gets its full grace time again, so the view does not close in on the player as
    // soon as he returns.
    inicioMovimientoCamara = engine::Time::time() + kEsperaCamara;
}

}  // namespace N044_SaltarPlataformas
