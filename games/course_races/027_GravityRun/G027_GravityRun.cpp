#include "games/course_races/027_GravityRun/G027_GravityRun.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/MenuFinJuego.h"
#include "games/course_races/027_GravityRun/PiezasG027.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace N027_GravityRun {

namespace {
VariablesGlobales& Globales() {
    if (!VariablesGlobales::instance) {
        engine::Log::Warning("G027_GravityRun: no global state, making one");
        engine::GameObject::Create("VariablesGlobales")->AddComponent<VariablesGlobales>();
    }
    return *VariablesGlobales::instance;
}

void Mostrar(const engine::Ref<engine::GameObject>& go, bool mostrar) {
    if (go) go->SetActive(mostrar);
}
}  // namespace

PlayerGravity* G027_GravityRun::Jugador(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

engine::Camera* G027_GravityRun::Camara() const { return cameraMain ? cameraMain.Get() : engine::Camera::main(); }

void G027_GravityRun::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    capasAnteriores = PiezasG027::ConfigurarCapas();
    capasCambiadas_ = true;
    VariablesGlobales& globales = Globales();
    globales.juegoID = kJuegoID;
    globales.AwakeComun();

    single = globales.tipoJugar == TipoJugar::single;
    nivel = std::max(globales.nivelSingle, 1);
    engine::Transform* padreReloj = txtSegundero1 ? txtSegundero1->transform().parent() : nullptr;
    engine::GameObject* reloj = padreReloj ? &padreReloj->gameObject() : nullptr;
    if (single) {
        jugadoresTotales = kMaxJugadores;
        jugadoresDevice = 1;
        jugadoresBot = kMaxJugadores - 1;
        tiempoTotal = TiempoNivel(nivel);
        if (txtSegundero1) txtSegundero1->text = std::to_string(int(tiempoTotal));
        if (reloj) reloj->SetActive(true);
    } else if (globales.tipoJugar == TipoJugar::device) {
        jugadoresDevice = std::clamp(globales.numeroJugadores, 1, kMaxJugadores);
        jugadoresBot = std::max(globales.numeroBots, 0);
        if (jugadoresDevice + jugadoresBot > kMaxJugadores) jugadoresBot = kMaxJugadores - jugadoresDevice;
        jugadoresTotales = jugadoresDevice + jugadoresBot;
        if (reloj) reloj->SetActive(false);
    }
    std::vector<int> aspectos(arrayAnimaciones.begin(), arrayAnimaciones.end());
    Utilidades::Shuffle<int>::ShuffleArray(aspectos);
    std::copy(aspectos.begin(), aspectos.end(), arrayAnimaciones.begin());
    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    aSource = GetComponent<engine::AudioSource>();
}

void G027_GravityRun::OnDestroy() {
    if (capasCambiadas_) PiezasG027::RestaurarCapas(capasAnteriores);
    if (instance.Get() == this) instance.Reset();
}

void G027_GravityRun::CalcularBordesCamara() {
    const engine::Camera* camara = Camara();
    if (!camara) return;
    bordeIzquierdoCamara = camara->ScreenToWorldPoint({0, 0, 0}).x;
    bordeDerechoCamara = camara->ScreenToWorldPoint({float(camara->pixelWidth()), 0, 0}).x;
}

Comun::CadenaTramos G027_GravityRun::Cadena() const {
    Comun::CadenaTramos cadena;
    cadena.margenSpawn = 10;
    cadena.margenDestruir = 20;
    cadena.listaTramos = listaTramos;
    cadena.tramoMaximo = tramoMaximo;
    cadena.tramosGO = tramosGO;
    cadena.bordeUltimo = bordeDerechoUltimo;
    cadena.bordePrimero = bordeDerechoPrimero;
    return cadena;
}

void G027_GravityRun::GuardarCadena(const Comun::CadenaTramos& cadena) {
    bordeDerechoUltimo = cadena.bordeUltimo;
    bordeDerechoPrimero = cadena.bordePrimero;
}

void G027_GravityRun::ColocarTramo(engine::GameObject& go) {
    Comun::CadenaTramos cadena = Cadena();
    cadena.ColocarTramo(go);
    GuardarCadena(cadena);
}

void G027_GravityRun::SpawnTramo() {
    Comun::CadenaTramos cadena = Cadena();
    cadena.SpawnTramo();
    GuardarCadena(cadena);
}

void G027_GravityRun::DestruirTramo() {
    Comun::CadenaTramos cadena = Cadena();
    cadena.DestruirTramo();
    GuardarCadena(cadena);
}

float G027_GravityRun::MaxPosXPlayerActivos() const {
    if (!jugadoresGO) return -engine::Mathf::Infinity;
    return Comun::CadenaTramos::MaxPosXPlayerActivos(*jugadoresGO, Comun::SentidoCadena::HaciaMasX);
}

void G027_GravityRun::Start() {
    VariablesGlobales& globales = Globales();
    globales.StartComun();
    Comun::MenuFinJuego::Actual().RegistrarJuego(this);
    if (controlBotones) {
        controlBotones->gameObject().SetActive(true);
        controlBotones->ConfigurarControlJoystick(jugadoresDevice, globales.coloresJugadores);
    }
    CalcularBordesCamara();
    Comun::CadenaTramos cadena = Cadena();
    cadena.Empezar(bordeIzquierdoCamara, bordeDerechoCamara);
    GuardarCadena(cadena);

    CrearJugadores();
    ColocarJugadores();

    const int cantidad = int(listaTramos.size());
    velocidadCamara = single ? VelocidadNivel(nivel) : kVelocidadInicial;
    tramoMaximo = Comun::CadenaTramos::TramoMaximo(single, nivel, cantidad);
    StartCoroutine(CuentaAtras());
}

void G027_GravityRun::CrearJugadores() {
    if (!prefabJugador || !jugadoresGO) {
        engine::Log::Error("G027_GravityRun: no runner template or runners' parent");
        return;
    }
    for (int n = 0; n < jugadoresTotales; ++n) {
        engine::GameObject* go = engine::Instantiate(*prefabJugador, &jugadoresGO->transform());
        PlayerGravity* jugador = go->GetComponent<PlayerGravity>();
        if (!jugador) {
            engine::Log::Error("G027_GravityRun: the runner template has no PlayerGravity");
            engine::Destroy(go);
            continue;
        }
        jugador->numPlayer = n;
        jugador->bot = !EsHumano(n);
        go->name = "Player" + std::to_string(n) + (jugador->bot ? "Bot" : "");
        jugador->AsignarColor();
        arrayJugadores[size_t(n)] = jugador;
    }
}

void G027_GravityRun::ColocarJugadores() {
    std::vector<int> filas(static_cast<size_t>(jugadoresTotales));
    std::iota(filas.begin(), filas.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(filas);
    const VariablesGlobales& globales = Globales();
    engine::Transform* marcas = contadorInicialGO ? &contadorInicialGO->transform() : nullptr;
    for (int n = 0; n < jugadoresTotales; ++n) {
        const int fila = filas[size_t(n)];
        if (PlayerGravity* jugador = Jugador(n))
            jugador->transform().SetPosition({bordeIzquierdoCamara + 2.f, 1.2f * float(fila) - 3.5f, 0});
        if (engine::Transform* marca = marcas ? marcas->GetChild(fila) : nullptr)
            if (auto* spr = marca->gameObject().GetComponent<engine::SpriteRenderer>())
                spr->color = globales.ColorJugador(n);
    }
    if (marcas) marcas->SetPosition({bordeIzquierdoCamara + 2.6f, 0, 0});
}

engine::Routine G027_GravityRun::CuentaAtras() {
    Mostrar(contadorInicialGO, true);
    Mostrar(panelContadorGO, true);
    if (contadorInicialGO)
        for (int k = 0; k < contadorInicialGO->transform().childCount(); ++k)
            contadorInicialGO->transform().GetChild(k)->gameObject().SetActive(k < jugadoresTotales);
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

int G027_GravityRun::SegundosRestantes() const { return int(std::ceil(tiempoTotal - temporizador)); }

void G027_GravityRun::Update() {
    if (!jugando) return;
    if (single) {
        temporizador += engine::Time::deltaTime();
        const int restantes = SegundosRestantes();
        if (txtSegundero1) txtSegundero1->text = std::to_string(std::max(restantes, 0));
        if (restantes <= 0) {
            Single_FinJuego(false);
            return;
        }
    }
    Comun::CadenaTramos cadena = Cadena();
    cadena.Actualizar(bordeIzquierdoCamara, bordeDerechoCamara);
    GuardarCadena(cadena);
}

void G027_GravityRun::FixedUpdate() {
    if (!jugando) return;
    for (int n = 0; n < int(arrayJugadores.size()); ++n) {
        PlayerGravity* jugador = Jugador(n);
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
    CalcularBordesCamara();
}

void G027_GravityRun::JugadorMuerto(PlayerGravity& player) {
    if (!jugando) return;
    player.gameObject().SetActive(false);
    if (controlBotones) controlBotones->DesactivarBoton(player.numPlayer);
    const bool humano = EsHumano(player.numPlayer);
    if (single) {
        if (player.numPlayer == 0) Single_FinJuego(true);
        return;
    }
    if (humano) muertosDispositivo++;
    if (muertosDispositivo >= jugadoresDevice - 1) FinJuego();
}

void G027_GravityRun::Single_FinJuego(bool muerto) {
    if (!jugando) return;
    StopAllCoroutines();
    jugando = false;
    Comun::IMenuFinJuego& menu = Comun::MenuFinJuego::Actual();
    if (!muerto) menu.AbrirMenuFinJuegoSingle(false);
    else if (numRewarded <= 0) menu.AbrirMenuRewarded();
    else menu.AbrirMenuFinJuegoSingle(true);
}

void G027_GravityRun::FinJuego() {
    if (!jugando) return;
    jugando = false;
    engine::Log::Message("Fin Juego Device");
    OrdenarJugadores();
}

void G027_GravityRun::OrdenarJugadores() {
    VariablesGlobales& globales = Globales();
    if (globales.juegoID >= 0 && globales.juegoID < int(globales.posicionesFinales.size())) {
        Posiciones& posiciones = globales.posicionesFinales[size_t(globales.juegoID)];
        for (int n = 0; n < jugadoresDevice; ++n)
            if (const PlayerGravity* jugador = Jugador(n))
                posiciones.InsertarPosicionPrincipio(n, jugador->transform().position().x);
        posiciones.OrdenarPosiciones();
        posiciones.VoltearPosiciones();
        posiciones.puntuacionOculta = true;
        posiciones.contarPuntuacionTorneo = true;
    }
    Comun::MenuFinJuego::Actual().AbrirMenuJuegoFinJuego();
}

void G027_GravityRun::ContinuarJuego() {
    numRewarded++;
    StartCoroutine(AumentoVelocidad());
    if (PlayerGravity* jugador = Jugador(0)) {
        const engine::Camera* camara = Camara();
        const float centro = camara ? camara->transform().position().x : bordeIzquierdoCamara;
        jugador->transform().SetPosition({centro, 0, 0});
        if (controlBotones) controlBotones->ActivarBoton(0);
        jugador->gameObject().SetActive(true);
        if (auto* anim = jugador->GetComponent<engine::Animator>())
            anim->Play(PlayerGravity::NombreAspecto(arrayAnimaciones[0]));
    }
    jugando = true;
}

}  // namespace N027_GravityRun
