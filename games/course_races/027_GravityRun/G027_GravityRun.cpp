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
#include "games/common/SingletonEscena.h"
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
#include "platform/ui/Text.h"

namespace N027_GravityRun {

namespace {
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
    if (!Comun::RegistrarInstancia(instance, this)) return;
    capas_.emplace();
    PiezasG027::ConfigurarCapas();
    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    // Single: the human and five bots; Device: the humans and the bots asked for, six runners at most.
    plazas = Comun::ResolverPlazas(globales, kJuegoID, {.botsSingle = kMaxJugadores - 1, .plazasDevice = kMaxJugadores});
    jugadoresDevice = plazas.humanos;
    jugadoresBot = plazas.bots;
    jugadoresTotales = plazas.Total();
    engine::Transform* padreReloj = txtSegundero1 ? txtSegundero1->transform().parent() : nullptr;
    if (plazas.single) {
        tiempoTotal = TiempoNivel(plazas.nivel);
        if (txtSegundero1) txtSegundero1->text = std::to_string(int(tiempoTotal));
    }
    if (padreReloj) padreReloj->gameObject().SetActive(plazas.single);
    std::vector<int> aspectos(arrayAnimaciones.begin(), arrayAnimaciones.end());
    Utilidades::Shuffle<int>::ShuffleArray(aspectos);
    std::copy(aspectos.begin(), aspectos.end(), arrayAnimaciones.begin());
    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    aSource = GetComponent<engine::AudioSource>();
}

void G027_GravityRun::OnDestroy() {
    capas_.reset();
    Comun::SoltarInstancia(instance, this);
}

void G027_GravityRun::CalcularBordesCamara() {
    const Comun::BordesVista bordes = Comun::BordesVista::De(Camara());
    bordeIzquierdoCamara = bordes.izquierdo;
    bordeDerechoCamara = bordes.derecho;
}

Comun::CadenaTramos& G027_GravityRun::Cadena() {
    // The chain works on the controller's own fields: the templates, the cap and the two edges.
    cadena_.margenSpawn = 10;
    cadena_.margenDestruir = 20;
    if (cadena_.listaTramos != listaTramos) cadena_.listaTramos = listaTramos;
    cadena_.tramoMaximo = tramoMaximo;
    cadena_.tramosGO = tramosGO;
    cadena_.bordeUltimo = bordeDerechoUltimo;
    cadena_.bordePrimero = bordeDerechoPrimero;
    return cadena_;
}

void G027_GravityRun::GuardarCadena() {
    bordeDerechoUltimo = cadena_.bordeUltimo;
    bordeDerechoPrimero = cadena_.bordePrimero;
}

void G027_GravityRun::ColocarTramo(engine::GameObject& go) {
    Cadena().ColocarTramo(go);
    GuardarCadena();
}

void G027_GravityRun::SpawnTramo() {
    Cadena().SpawnTramo();
    GuardarCadena();
}

void G027_GravityRun::DestruirTramo() {
    Cadena().DestruirTramo();
    GuardarCadena();
}

float G027_GravityRun::MaxPosXPlayerActivos() const {
    if (!jugadoresGO) return -engine::Mathf::Infinity;
    return Comun::CadenaTramos::MaxPosXPlayerActivos(*jugadoresGO, Comun::SentidoCadena::HaciaMasX);
}

void G027_GravityRun::Start() {
    VariablesGlobales& globales = Comun::StartJuego(this);
    if (controlBotones) {
        controlBotones->gameObject().SetActive(true);
        controlBotones->ConfigurarControlJoystick(jugadoresDevice, globales.coloresJugadores);
    }
    CalcularBordesCamara();
    Cadena().Empezar(bordeIzquierdoCamara, bordeDerechoCamara);
    GuardarCadena();

    CrearJugadores();
    ColocarJugadores();

    const int cantidad = int(listaTramos.size());
    velocidadCamara = plazas.single ? VelocidadNivel(plazas.nivel) : kVelocidadInicial;
    tramoMaximo = Comun::CadenaTramos::TramoMaximo(plazas.single, plazas.nivel, cantidad);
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
        jugador->bot = plazas.EsBot(n);
        go->name = "Player" + std::to_string(n) + (jugador->bot ? "Bot" : "");
        jugador->AsignarColor();
        // The runners start level and run at nearly one speed: a person's runner is drawn over the bots
        // so he can find himself in the pack.
        if (!jugador->bot)
            for (engine::Renderer* dibujo : go->GetComponentsInChildren<engine::Renderer>(true))
                dibujo->sortingOrder += kDelanteHumanos;
        arrayJugadores[size_t(n)] = jugador;
    }
}

void G027_GravityRun::ColocarJugadores() {
    std::vector<int> filas(static_cast<size_t>(jugadoresTotales));
    std::iota(filas.begin(), filas.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(filas);
    const VariablesGlobales& globales = Comun::Globales();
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
    if (plazas.single) {
        temporizador += engine::Time::deltaTime();
        const int restantes = SegundosRestantes();
        if (txtSegundero1) txtSegundero1->text = std::to_string(std::max(restantes, 0));
        if (restantes <= 0) {
            Single_FinJuego(false);
            return;
        }
    }
    Cadena().Actualizar(bordeIzquierdoCamara, bordeDerechoCamara);
    GuardarCadena();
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
    // A runner already out is not counted a second time.
    if (!jugando || !player.gameObject().activeSelf()) return;
    player.gameObject().SetActive(false);
    if (controlBotones) controlBotones->DesactivarBoton(player.numPlayer);
    const bool humano = EsHumano(player.numPlayer);
    if (plazas.single) {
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
    fin_.Single(muerto, numRewarded > 0);
}

void G027_GravityRun::FinJuego() {
    if (!jugando) return;
    jugando = false;
    engine::Log::Message("Fin Juego Device");
    OrdenarJugadores();
}

void G027_GravityRun::OrdenarJugadores() {
    // Humans only, by how far they got (a dead one keeps the x where he died), the farthest first.
    std::vector<Comun::Puntuacion> distancias;
    for (int n = 0; n < jugadoresDevice; ++n)
        if (const PlayerGravity* jugador = Jugador(n)) distancias.push_back({n, jugador->transform().position().x});
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, distancias,
                              {.voltear = true, .puntuacionOculta = true, .contarPuntuacionTorneo = true});
    fin_.Device();
}

void G027_GravityRun::ContinuarJuego() {
    numRewarded++;
    fin_.Reanudar();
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
