/*
 * Runs a game from its seats to its end, leaving the rules to the derived class's hooks and the
 * settings to its Ficha. Awake resolves the seats and sizes the per-seat arrays, Start makes and
 * places the players and sets the clock, and Update runs the clock before the game's own step.
 * Eliminations and the clock lead to FinSingle in Single and otherwise to Terminar, which writes
 * the standings before it tells fin_. Both ends test fin_ and clear jugando, so an end counts once
 * until ContinuarJuego reopens it.
 */
#include "games/common/JuegoBase.h"

#include <algorithm>
#include <cmath>

#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Comun {

void JuegoBase::Awake() {
    // A refused registration leaves the seats unresolved and the per-seat arrays empty, so Jugador
    // answers null for any number.
    if (!RegistrarComoInstancia()) return;
    const FichaJuego& ficha = Ficha();
    VariablesGlobales& globales = AwakeJuego(ficha.id);
    // A scripted hand-over of a seat is refused by a game that has no bot to take it.
    const ::Juego* fila = globales.juegos ? globales.juegos->Buscar(ficha.id) : nullptr;
    globales.juegoSinBot = ficha.conBot ? std::string() : fila ? fila->escenaJuego : gameObject().name;
    // The seats come from the game's rule over the global state when it has one, else from the
    // fixed value in its Ficha.
    plazas_ = ResolverPlazas(globales, ficha.id, ficha.reglasPlazas ? ficha.reglasPlazas(globales) : ficha.plazas);
    if (!cameraMain) cameraMain = engine::Camera::main();
    // Sized before AlDespertar, so the hook can already use the per-seat calls; the player objects
    // stay null until Start.
    const size_t total = size_t(plazas_.Total());
    jugadores_.assign(total, nullptr);
    enJuego_.assign(total, true);
    puntos_.assign(total, 0.f);
    eliminados_.clear();
    AlDespertar();
}

void JuegoBase::OnDestroy() {
    // The hook runs first, while the instance is still registered and the game's own collision
    // matrix still set; dropping capas_ then restores the kept matrix.
    AlDestruir();
    capas_.reset();
    SoltarComoInstancia();
}

void JuegoBase::Start() {
    const FichaJuego& ficha = Ficha();
    // Without comienzoComun the common start is skipped, and with it the registration for the
    // rewarded continue.
    VariablesGlobales& globales = ficha.comienzoComun ? StartJuego(ficha.continuable ? this : nullptr) : Globales();
    // Controls are configured before CrearJugadores, which switches off those of a seat that sits
    // the level out.
    if (controlBotones) controlBotones->ConfigurarControlJoystick(plazas_.humanos, globales.coloresJugadores);
    if (controlJoystick) controlJoystick->ConfigurarControlJoystick(plazas_.humanos, globales.coloresJugadores);
    if (marcadores) marcadores->ConfigurarMarcadores(plazas_.humanos, globales.coloresJugadores);
    CrearJugadores();
    ColocarEnAnillo();
    PrepararCuentaAtras(globales);
    jugando = true;
    AlEmpezar();
}

void JuegoBase::CrearJugadores() {
    const FichaJuego& ficha = Ficha();
    const VariablesGlobales& globales = Globales();
    // Without a template no object is made: Jugador gives null, yet the seats still count as in
    // play.
    if (!prefabJugador) return;
    engine::Transform* padre = jugadoresGO ? &jugadoresGO->transform() : nullptr;
    for (int n = 0; n < Total(); ++n) {
        engine::GameObject* go = engine::Instantiate(*prefabJugador, padre);
        go->name = ficha.prefijoNombre + std::to_string(n) + (EsHumano(n) ? "" : ficha.sufijoBot);
        if (ficha.colorearJugador)
            if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->color = globales.ColorJugador(n);
        jugadores_[size_t(n)] = go;
        // A person knocked out in an earlier level of the Device chain sits this level out.
        if (ficha.nivelesDevice && !plazas_.single && EsHumano(n) && !globales.jugadoresDeviceActivos[size_t(n)]) {
            // He is out without going through Eliminar, so eliminados_ gets no entry and he takes
            // no place in standings by elimination; PrepararJugador still runs on his inactive
            // object.
            enJuego_[size_t(n)] = false;
            go->SetActive(false);
            if (controlBotones) controlBotones->DesactivarBoton(n);
            if (controlJoystick) controlJoystick->DesactivarJoystick(n);
        }
        PrepararJugador(n, *go);
    }
}

// Starts at 240 degrees, lower left, and goes anticlockwise as k grows: four players stand at 240,
// 150, 60 and -30. The max keeps n = 0 from dividing by zero.
float JuegoBase::AnguloAnillo(int k, int n) { return 240.f - float(k) * (360.f / float(std::max(n, 1))); }

// Sine gives x and cosine gives y because the angle runs clockwise from up: 240 degrees at radius
// 4 is about (-3.46, -2).
engine::Vector3 JuegoBase::PosicionAnillo(int k, int n, float radio) {
    const float a = AnguloAnillo(k, n) * engine::Mathf::Deg2Rad;
    return {radio * std::sin(a), radio * std::cos(a), 0};
}

void JuegoBase::ColocarEnAnillo() {
    const AnilloSalida& anillo = Ficha().anillo;
    if (anillo.radio <= 0) return;
    const int n = Total();
    for (int k = 0; k < n; ++k) {
        engine::GameObject* go = Jugador(k);
        if (!go) continue;
        engine::Transform& t = go->transform();
        t.SetPosition(PosicionAnillo(k, n, anillo.radio));
        // The angle is clockwise from up; the object's up turns the same way (z turns anticlockwise).
        const float hacia = -AnguloAnillo(k, n);
        // Seat 0 facing outward gets z = -240, its up pointing lower left; facing the centre it
        // gets -60, pointing upper right.
        if (anillo.mirada == MiradaAnillo::HaciaFuera) t.SetRotation(engine::Quat::Euler(0, 0, hacia));
        else if (anillo.mirada == MiradaAnillo::HaciaCentro) t.SetRotation(engine::Quat::Euler(0, 0, hacia + 180.f));
    }
}

void JuegoBase::PrepararCuentaAtras(const VariablesGlobales& globales) {
    const CuentaAtras& cuenta = Ficha().cuentaAtras;
    tiempoLimite = cuenta.limite ? cuenta.limite(globales) : 0.f;
    tiempoTranscurrido = 0;
    for (int k = 0; k < 2; ++k) {
        engine::Text* texto = textosCuentaAtras[size_t(k)].Get();
        if (!texto) continue;
        // ocultaEnSingle is the index of the text to drop in Single; a value other than 0 or 1
        // drops neither.
        const bool oculto = tiempoLimite <= 0 || (plazas_.single && cuenta.ocultaEnSingle == k);
        // A display made by CrearCuentaAtras hides with its tab (the text's parent image).
        engine::Transform* padre = texto->transform().parent();
        engine::GameObject& display = padre && padre->gameObject().GetComponent<engine::Image>() ? padre->gameObject() : texto->gameObject();
        display.SetActive(!oculto);
    }
    if (tiempoLimite > 0) MostrarCuentaAtras();
}

void JuegoBase::MostrarCuentaAtras() {
    // Rounded up, so a started second still shows whole: with a limit of 30, 0.4 s in shows 30,
    // and 0 appears only once the time is used up.
    const std::string texto = std::to_string(int(std::ceil(tiempoLimite - tiempoTranscurrido)));
    for (const auto& ref : textosCuentaAtras)
        if (engine::Text* t = ref.Get()) t->text = texto;
}

void JuegoBase::Update() {
    if (!jugando) return;
    if (tiempoLimite > 0) {
        tiempoTranscurrido += engine::Time::deltaTime();
        MostrarCuentaAtras();
        if (std::ceil(tiempoLimite - tiempoTranscurrido) <= 0) {
            engine::Log::Message("FinJuegoTemporizador");
            FinTiempo();
            // An override of FinTiempo may keep play going; then this frame's step still runs, and
            // the spent clock calls it again next frame unless the override moves the clock.
            if (!jugando) return;
        }
    }
    ActualizarJuego();
}

void JuegoBase::FinTiempo() {
    if (plazas_.single) FinSingle(Ficha().cuentaAtras.pierdeEnSingle);
    else Terminar();
}

engine::GameObject* JuegoBase::Jugador(int n) const {
    if (n < 0 || n >= int(jugadores_.size())) return nullptr;
    return jugadores_[size_t(n)].Get();
}

bool JuegoBase::Pulsado(int n) const {
    // A handed seat passes EsHumano yet is steered by the bot, so both tests are needed to ignore
    // its button.
    if (!EsHumano(n) || EsBot(n)) return false;
    return controlBotones && controlBotones->Pulsado(n);
}

engine::Vector2 JuegoBase::Direccion(int n) const {
    if (!EsHumano(n) || EsBot(n) || !controlJoystick) return {0, 0};
    return controlJoystick->Direction(n);
}

// Bots count here too, unlike in OrdenSupervivientes.
int JuegoBase::Quedan() const { return int(std::count(enJuego_.begin(), enJuego_.end(), true)); }

void JuegoBase::FijarPuntos(int n, float valor) {
    if (n < 0 || n >= int(puntos_.size())) return;
    puntos_[size_t(n)] = valor;
    // Only the text is rounded, to the nearest whole (2.5 shows 3); the stored count keeps its
    // fraction, so small sums add up.
    if (marcadores && EsHumano(n)) marcadores->CambiarTexto(n, std::to_string(int(std::lround(valor))));
}

bool JuegoBase::Eliminar(int n) {
    if (!jugando || !EnJuego(n)) return false;
    enJuego_[size_t(n)] = false;
    if (EsHumano(n)) {
        // Recorded before the end tests below, because Terminar may write the standings from
        // eliminados_ at once.
        eliminados_.push_back({n, Ficha().puntuacionEliminado});
        if (controlBotones) controlBotones->DesactivarBoton(n);
        if (controlJoystick) controlJoystick->DesactivarJoystick(n);
    }
    if (plazas_.single) {
        if (const std::optional<bool> muerto = ResultadoSingle(n)) FinSingle(*muerto);
    } else if (DebeTerminar()) {
        Terminar();
    }
    return true;
}

bool JuegoBase::DebeTerminar() const {
    const int limite = Ficha().finConQuedan;
    // A negative finConQuedan turns this ending off; with 1 and four players, the third drop-out
    // ends the game.
    return limite >= 0 && Quedan() <= limite;
}

std::optional<bool> JuegoBase::ResultadoSingle(int eliminado) const {
    if (eliminado == 0) return true;
    // At least 1 is used, so a finConQuedan of 0 or below still gives player 0 the win once he is
    // alone.
    if (EnJuego(0) && Quedan() <= std::max(Ficha().finConQuedan, 1)) return false;
    return std::nullopt;
}

std::vector<int> JuegoBase::Humanos() const {
    std::vector<int> humanos;
    for (int n = 0; n < plazas_.humanos; ++n) humanos.push_back(n);
    return humanos;
}

std::vector<int> JuegoBase::OrdenSupervivientes() const {
    std::vector<int> quedan;
    for (int n : Humanos())
        if (EnJuego(n)) quedan.push_back(n);
    return quedan;
}

void JuegoBase::EscribirPosicionesFin() {
    const FichaJuego& ficha = Ficha();
    std::vector<Puntuacion> enOrden;
    ComoPosiciones como{.puntuacionOculta = ficha.puntuacionOculta, .contarPuntuacionTorneo = ficha.contarPuntuacionTorneo};
    if (ficha.forma == FormaPosiciones::Eliminacion) {
        // With drop-outs 2 then 0 and survivors 1 and 3, the list becomes 2, 0, 3, 1: later
        // entries rank higher, so 1 leads and 2 is last.
        enOrden = eliminados_;
        // Each entry goes to the front: the survivors last, the first of them leading.
        const std::vector<int> quedan = OrdenSupervivientes();
        for (auto it = quedan.rbegin(); it != quedan.rend(); ++it) enOrden.push_back({*it, Puntos(*it)});
        como.ordenar = false;
    } else {
        for (int n : Humanos()) enOrden.push_back({n, Puntos(n)});
        como.voltear = ficha.forma == FormaPosiciones::CuentaMayorPrimero;
    }
    EscribirPosiciones(Globales(), ficha.id, enOrden, como);
}

void JuegoBase::Terminar() {
    if (fin_.terminado()) return;
    jugando = false;
    engine::Log::Message("FinJuego");
    if (plazas_.single) {
        // Single writes no standings: player 0 still in play is a win, otherwise a loss.
        FinSingle(!EnJuego(0));
        return;
    }
    EscribirPosicionesFin();
    if (!Ficha().nivelesDevice) {
        fin_.Device();
        return;
    }
    // With no survivor this stays without a value rather than holding an empty list.
    std::optional<std::vector<int>> ganadores;
    const std::vector<int> quedan = OrdenSupervivientes();
    if (!quedan.empty()) ganadores = quedan;
    fin_.DeviceNiveles(ganadores);
}

void JuegoBase::FinSingle(bool muerto) {
    if (fin_.terminado()) return;
    jugando = false;
    // A game that cannot continue loses the level at once, with no advert offered.
    fin_.Single(muerto, numRewarded > 0 || !Ficha().continuable);
}

void JuegoBase::ContinuarJuego() {
    engine::Log::Message("Continuar Juego...");
    numRewarded++;
    // Player 0 is in play again: his next drop-out counts (and ends the level without an offer).
    if (!enJuego_.empty() && !enJuego_[0]) {
        enJuego_[0] = true;
        // His old entry goes too; otherwise a second drop-out would list him twice.
        std::erase_if(eliminados_, [](const Puntuacion& p) { return p.jugador == 0; });
        if (controlBotones) controlBotones->ActivarBoton(0);
        if (controlJoystick) controlJoystick->ActivarJoystick(0);
    }
    // Without this the next FinSingle or Terminar would find the game already ended and return at
    // once.
    fin_.Reanudar();
    jugando = true;
    // Zero or less keeps the old limit and elapsed time; 10 would start a fresh countdown of 10 s.
    if (const float segundos = Ficha().cuentaAtras.segundosContinuar; segundos > 0) {
        tiempoTranscurrido = 0;
        tiempoLimite = segundos;
        MostrarCuentaAtras();
    }
    AlContinuar();
}

BordesVista JuegoBase::Bordes() const { return BordesVista::De(Camara()); }

engine::Camera* JuegoBase::Camara() const { return cameraMain ? cameraMain.Get() : engine::Camera::main(); }

}  // namespace Comun
