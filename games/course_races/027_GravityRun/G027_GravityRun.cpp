#include "games/course_races/027_GravityRun/G027_GravityRun.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/course_races/027_GravityRun/PiezasG027.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"

namespace N027_GravityRun {

namespace {
void Mostrar(const engine::Ref<engine::GameObject>& go, bool mostrar) {
    if (go) go->SetActive(mostrar);
}
}  // namespace

const Comun::FichaJuego& G027_GravityRun::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Single: the human and five bots; Device: the humans and the bots asked for, six runners at most.
        .plazas = {.botsSingle = kMaxJugadores - 1, .plazasDevice = kMaxJugadores},
        // The robot's look is its animation; its colour is its trail's.
        .colorearJugador = false,
        // Humans by how far they got (a dead one keeps the x where he died), the farthest first.
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        // Single only: survive the level's seconds.
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales&) {
                                const G027_GravityRun* juego = instance.Get();
                                return juego && juego->EsSingle() ? TiempoNivel(juego->nivel()) : 0.f;
                            },
                        .ocultaEnSingle = -1},
    };
    return ficha;
}

PlayerGravity* G027_GravityRun::Corredor(int numPlayer) const { return JugadorComo<PlayerGravity>(numPlayer); }

void G027_GravityRun::AlDespertar() {
    GuardarCapas();
    PiezasG027::ConfigurarCapas();
    std::vector<int> aspectos(arrayAnimaciones.begin(), arrayAnimaciones.end());
    Utilidades::Shuffle<int>::ShuffleArray(aspectos);
    std::copy(aspectos.begin(), aspectos.end(), arrayAnimaciones.begin());
    aSource = GetComponent<engine::AudioSource>();
    if (controlBotones) controlBotones->gameObject().SetActive(true);
    cadena.margenSpawn = 10;
    cadena.margenDestruir = 20;
}

float G027_GravityRun::MaxPosXPlayerActivos() const {
    if (!jugadoresGO) return -engine::Mathf::Infinity;
    return cadena.MaxPosXPlayerActivos(*jugadoresGO);
}

void G027_GravityRun::PrepararJugador(int n, engine::GameObject& go) {
    PlayerGravity* jugador = go.GetComponent<PlayerGravity>();
    if (!jugador) {
        engine::Log::Error("G027_GravityRun: the runner template has no PlayerGravity");
        return;
    }
    jugador->numPlayer = n;
    jugador->bot = !EsHumano(n);
    jugador->AsignarColor();
    // The runners start level and run at nearly one speed: a person's runner is drawn over the bots
    // so he can find himself in the pack.
    if (EsHumano(n))
        for (engine::Renderer* dibujo : go.GetComponentsInChildren<engine::Renderer>(true)) dibujo->sortingOrder += kDelanteHumanos;
}

void G027_GravityRun::AlEmpezar() {
    const Comun::BordesVista bordes = Bordes();
    // The first section's left edge on the view's left edge, however wide the view is.
    if (engine::Transform* inicio = cadena.tramosGO ? cadena.tramosGO->transform().GetChild(0) : nullptr) {
        const float desfase = bordes.izquierdo - Comun::CadenaTramos::GetMaxBounds(inicio->gameObject()).min().x;
        inicio->SetPosition(inicio->position() + engine::Vector3(desfase, 0, 0));
    }
    cadena.Empezar(bordes.izquierdo, bordes.derecho);
    ColocarJugadores();
    velocidadCamara = EsSingle() ? VelocidadNivel(nivel()) : kVelocidadInicial;
    cadena.tramoMaximo = Comun::CadenaTramos::TramoMaximo(EsSingle(), nivel(), int(cadena.listaTramos.size()));
    // The race waits for the three-second count.
    jugando = false;
    StartCoroutine(CuentaAtras());
}

void G027_GravityRun::ColocarJugadores() {
    std::vector<int> filas(static_cast<size_t>(Total()));
    std::iota(filas.begin(), filas.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(filas);
    const VariablesGlobales& globales = Comun::Globales();
    const float izquierdo = Bordes().izquierdo;
    engine::Transform* marcas = contadorInicialGO ? &contadorInicialGO->transform() : nullptr;
    for (int n = 0; n < Total(); ++n) {
        const int fila = filas[size_t(n)];
        if (engine::GameObject* jugador = Jugador(n))
            jugador->transform().SetPosition({izquierdo + 2.f, 1.2f * float(fila) - 3.5f, 0});
        if (engine::Transform* marca = marcas ? marcas->GetChild(fila) : nullptr)
            if (auto* spr = marca->gameObject().GetComponent<engine::SpriteRenderer>())
                spr->color = globales.ColorJugador(n);
    }
    if (marcas) marcas->SetPosition({izquierdo + 2.6f, 0, 0});
}

engine::Routine G027_GravityRun::CuentaAtras() {
    Mostrar(contadorInicialGO, true);
    Mostrar(panelContadorGO, true);
    if (contadorInicialGO)
        for (int k = 0; k < contadorInicialGO->transform().childCount(); ++k)
            contadorInicialGO->transform().GetChild(k)->gameObject().SetActive(k < Total());
    engine::Text* texto = nullptr;
    if (panelContadorGO)
        if (engine::Transform* hijo = panelContadorGO->transform().GetChild(0))
            texto = hijo->gameObject().GetComponent<engine::Text>();
    for (int i = 0; i < 3; ++i) {
        if (texto) texto->text = std::to_string(3 - i);
        co_await engine::WaitForSeconds(1.f);
    }
    Mostrar(contadorInicialGO, false);
    Mostrar(panelContadorGO, false);
    StartCoroutine(AumentoVelocidad());
    jugando = true;
}

engine::Routine G027_GravityRun::AumentoVelocidad() {
    for (;;) {
        co_await engine::WaitForSeconds(kIntervaloAumento);
        velocidadCamara += kAumentoVelocidad;
    }
}

int G027_GravityRun::SegundosRestantes() const { return int(std::ceil(tiempoLimite - tiempoTranscurrido)); }

void G027_GravityRun::ActualizarJuego() {
    const Comun::BordesVista bordes = Bordes();
    cadena.Actualizar(bordes.izquierdo, bordes.derecho);
}

void G027_GravityRun::FinTiempo() {
    // The level survived; the view's speed-up stops with it.
    StopAllCoroutines();
    FinSingle(false);
}

void G027_GravityRun::FixedUpdate() {
    if (!jugando) return;
    for (int n = 0; n < Total(); ++n) {
        PlayerGravity* jugador = Corredor(n);
        if (jugador && jugador->gameObject().activeSelf()) jugador->MoverJugador();
    }
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    engine::Vector3 p = t.position();
    p.x += velocidadCamara * engine::Time::deltaTime();
    // The view never lags behind the leader.
    const float lider = MaxPosXPlayerActivos();
    if (lider > p.x) p.x = lider;
    t.SetPosition(p);
}

void G027_GravityRun::JugadorMuerto(PlayerGravity& player) {
    // A runner already out is not counted a second time.
    if (!jugando || !player.gameObject().activeSelf()) return;
    player.gameObject().SetActive(false);
    Eliminar(player.numPlayer);
    // A Single end stops the view's speed-up.
    if (EsSingle() && !jugando) StopAllCoroutines();
}

bool G027_GravityRun::DebeTerminar() const {
    // The race is over once at most one person (handed seats included) is still running.
    return int(eliminados_.size()) >= plazas().humanos - 1;
}

std::optional<bool> G027_GravityRun::ResultadoSingle(int eliminado) const {
    // Only runner 0's death decides a Single level; the clock decides the rest.
    if (eliminado == 0) return true;
    return std::nullopt;
}

void G027_GravityRun::EscribirPosicionesFin() {
    engine::Log::Message("Fin Juego Device");
    for (int n : Humanos())
        if (const engine::GameObject* go = Jugador(n)) FijarPuntos(n, go->transform().position().x);
    JuegoBase::EscribirPosicionesFin();
}

void G027_GravityRun::AlContinuar() {
    StartCoroutine(AumentoVelocidad());
    PlayerGravity* jugador = Corredor(0);
    if (!jugador) return;
    const engine::Camera* camara = Camara();
    const float centro = camara ? camara->transform().position().x : Bordes().izquierdo;
    jugador->transform().SetPosition({centro, 0, 0});
    // His trail starts afresh where he comes back instead of streaking from where he fell.
    for (engine::TrailRenderer* estela : jugador->GetComponentsInChildren<engine::TrailRenderer>(true)) estela->Clear();
    jugador->gameObject().SetActive(true);
    if (auto* anim = jugador->GetComponent<engine::Animator>()) anim->Play(PlayerGravity::NombreAspecto(arrayAnimaciones[0]));
}

}  // namespace N027_GravityRun
