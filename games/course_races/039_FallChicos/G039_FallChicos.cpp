/*
 * Drives an elimination race that runs toward -x, so a smaller x is a better place throughout.
 * AlDespertar sizes the per-runner arrays that PrepararJugador then fills by index, and AlEmpezar
 * starts the chain of sections and lines up the grid. During play ActualizarJuego lengthens the
 * track ahead of the view and the bots, while LateUpdate moves the camera and refreshes the
 * places. LlegadaMeta tests the arrivals against the cut, and EscribirPosicionesFin turns the
 * outcome into final places.
 */
#include "games/course_races/039_FallChicos/G039_FallChicos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "framework/controls/ControlJoystick.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/CadenaTramos.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "games/course_races/039_FallChicos/PuntoControl.h"
#include "games/course_races/039_FallChicos/TramosG039.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace N039_FallChicos {

using engine::Mathf;

namespace {
// The last place that still passes, from level 1 onward: tenth is enough at level 1, while level
// 10 takes the winner alone.
constexpr int kCortes[G039_FallChicos::kNiveles] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

}  // namespace

// Clamping keeps the index inside the table: level 0 reads as level 1, and level 12 as level 10.
int G039_FallChicos::CorteDeNivel(int nivel) { return kCortes[std::clamp(nivel, 1, kNiveles) - 1]; }

// Each row lists a level's sections in the order they are laid. The numbers are 1-based positions
// in listaTramos and may repeat, as 6 and 11 do at level 7; the goal section is not listed, since
// SpawnTramo adds it after the last entry.
std::map<int, std::vector<int>> G039_FallChicos::TablaNiveles() {
    return {
        {1, {1, 2, 3, 4, 5, 6}},
        {2, {3, 1, 4, 6, 7, 2, 5}},
        {3, {4, 7, 2, 3, 1, 6, 5, 8}},
        {4, {2, 9, 5, 4, 1, 7, 8, 6, 3}},
        {5, {7, 10, 9, 3, 2, 5, 8, 1, 4, 6}},
        {6, {5, 2, 11, 10, 7, 1, 4, 3, 6, 8, 9}},
        {7, {6, 5, 1, 11, 2, 4, 3, 8, 10, 7, 9, 6, 11}},
        {8, {10, 2, 4, 9, 8, 6, 1, 3, 11, 5, 7, 4, 6, 2, 5}},
        {9, {8, 11, 6, 4, 2, 5, 10, 1, 3, 9, 7, 10, 1, 11, 3, 6, 9}},
        {10, {9, 1, 7, 3, 11, 5, 4, 8, 2, 10, 6, 6, 4, 10, 11, 1, 9, 5, 8, 7, 2, 3}},
    };
}

const Comun::FichaJuego& G039_FallChicos::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Bots fill the field of 27 beside the humans (one in Single).
        .plazas = {.botsSingle = kJugadoresTotales - 1, .plazasDevice = kJugadoresTotales, .rellenarConBots = true},
        // The runner paints himself: a person in his colour, a bot in a grey.
        .colorearJugador = false,
        // Places, best first, shown.
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .nivelesDevice = true,
        // The race ends by the arrivals, never by a count of those left.
        .finConQuedan = -1,
    };
    return ficha;
}

// Gives null for a number outside the array as well as for an empty slot, so callers have to test
// the result.
PlayerFallChicos* G039_FallChicos::Corredor(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

void G039_FallChicos::AlDespertar() {
    GuardarCapas();
    PiezasTramo::ConfigurarCapas();
    posicionDeCorte = CorteDeNivel(nivel());
    MostrarCorte();
    // The arrays must have their full size before any runner is prepared, because PrepararJugador
    // writes to them by index without a check.
    const size_t total = size_t(Total());
    arrayJugadores.assign(total, nullptr);
    arrayMuertos.assign(total, false);
    arrayPuntuacion.assign(total, 0.f);
    arrayLlegados.assign(total, false);
    CalcularBordesCamara();
    if (controlJoystick) controlJoystick->gameObject().SetActive(true);
    aSource = GetComponent<engine::AudioSource>();
}

void G039_FallChicos::MostrarCorte() {
    // Done before the label test so that the cut is at least 1 even when the scene has no label.
    if (posicionDeCorte <= 1) posicionDeCorte = 1;
    if (!textMensajePosicion) return;
    textMensajePosicion->text = posicionDeCorte <= 1
                                    ? std::string("win: position 1")
                                    : "win: position " + std::to_string(posicionDeCorte) + " or better";
}

// Without a camera the last known edges stay in place. The fields are shared by the track
// spawning, the grid, the camera's own follow test and the water loop, so they have to be
// refreshed after each camera move.
void G039_FallChicos::CalcularBordesCamara() {
    if (!Camara()) return;
    const Comun::BordesVista bordes = Bordes();
    bordeIzquierdoCamara = bordes.izquierdo;
    bordeDerechoCamara = bordes.derecho;
}

void G039_FallChicos::PrepararJugador(int k, engine::GameObject& go) {
    PlayerFallChicos* jugador = go.GetComponent<PlayerFallChicos>();
    if (!jugador) {
        engine::Log::Error("G039_FallChicos: the runner template has no PlayerFallChicos");
        return;
    }
    jugador->numPlayer = k;
    arrayJugadores[size_t(k)] = jugador;
    if (EsHumano(k)) {
        // A human seat steered by the bot keeps its human number and place label; the bot flag in
        // the other branch marks the runners that merely fill the field.
        jugador->manejadoPorBot = EsBot(k);
        if (!EnJuego(k)) {
            // Knocked out in an earlier level of the chain: out of the race from the start.
            arrayMuertos[size_t(k)] = true;
            numeroMuertosDevice++;
            numeroMuertosTotales++;
            // So far toward +x he ranks behind the whole field and cannot become the leader the
            // camera follows.
            go.transform().SetPosition({1000, 0, 0});
        }
    } else {
        jugador->bot = true;
        go.layer = PiezasTramo::kCapaBots;
    }
    jugador->AsignarColor();
}

void G039_FallChicos::AlEmpezar() {
    // Slow knocks bounce too: runners glance off each other and the obstacles.
    engine::Physics2D::velocityThreshold = 0.f;
    dicNiveles = TablaNiveles();
    // The start section's right edge on the view's right edge.
    cadena.sentido = Comun::SentidoCadena::HaciaMenosX;
    cadena.Empezar(bordeIzquierdoCamara, bordeDerechoCamara);
    velocidad = 5;
    ColocarJugadores();
}

void G039_FallChicos::ColocarJugadores() {
    std::vector<int> orden(static_cast<size_t>(Total()));
    std::iota(orden.begin(), orden.end(), 0);
    // Shuffling the runner numbers gives each race a different grid, with humans and bots mixed.
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    posXInicial = bordeDerechoCamara - 3.2f;
    for (int k = 0; k < int(orden.size()); ++k) {
        PlayerFallChicos* jugador = Corredor(orden[size_t(k)]);
        // Humans out of the chain stay hidden away from the course.
        if (!jugador || (EsHumano(jugador->numPlayer) && arrayMuertos[size_t(jugador->numPlayer)])) continue;
        engine::Transform& t = jugador->transform();
        // Columns of nine, the first one nearest the goal. For k = 10 the column is 1 and the row
        // 1, giving x = posXInicial + 0.6 and y = -1.9. A skipped runner leaves his cell empty, as
        // k still advances.
        t.SetPosition({posXInicial + float(k / 9) * 0.6f, -2.5f + float(k % 9) * 0.6f, 0});
        // The half turn points the eyes, built on the +x side, toward -x, the way the race goes.
        t.SetRotation(engine::Quat::Euler(0, 0, 180));
    }
}

void G039_FallChicos::SpawnTramo() {
    engine::GameObject* tramosGO = cadena.tramosGO.Get();
    // A posicionMeta of 0 means that no goal has been laid yet; once it is set, further calls add
    // nothing to the track. At level 1 the first six calls lay the listed sections and the seventh
    // lays the goal.
    if (posicionMeta == 0.f && tramosGO) {
        const std::vector<int>& lista = dicNiveles[nivel()];
        if (indiceTramo < int(lista.size())) {
            const int entrada = std::abs(lista[size_t(indiceTramo)]);
            if (entrada >= 1 && entrada <= int(listaTramos.size()) && listaTramos[size_t(entrada - 1)]) {
                cadena.AnadirTramo(*listaTramos[size_t(entrada - 1)], false);
            } else {
                engine::Log::Warning("G039_FallChicos: no section template " + std::to_string(entrada) + ", skipped");
            }
        } else if (tramoFinalGO) {
            engine::GameObject* meta = cadena.AnadirTramo(*tramoFinalGO, false);
            // The goal line is measured from the section's right end, the side by which the
            // runners enter it.
            posicionMeta = Comun::CadenaTramos::GetMaxBounds(*meta).max().x - TramosG039::kDistanciaMeta;
        } else if (indiceTramo == int(lista.size())) {
            // Testing for equality logs this once, since the index goes on growing with later
            // calls.
            engine::Log::Error("G039_FallChicos: no goal section template");
        }
    }
    // Advances after a skipped entry too, so one missing template cannot hold up the rest of the
    // course.
    indiceTramo++;
}

void G039_FallChicos::ActualizarJuego() {
    // A person's seat may be handed to the bot at any moment of the race; the bot then steers it
    // through the crowd as it steers the bots.
    for (int k = 0; k < plazas().humanos && k < int(arrayJugadores.size()); ++k)
        if (PlayerFallChicos* jugador = arrayJugadores[size_t(k)].Get()) {
            jugador->manejadoPorBot = EsBot(k);
            jugador->gameObject().layer = jugador->manejadoPorBot ? PiezasTramo::kCapaBots : PiezasTramo::kCapaJugadores;
        }
    // Adds at most one section per call, while the chain's end is less than 5 units beyond the
    // view's left edge or less than 8 ahead of the leading bot. With the left edge at -20, an end
    // at -24 calls for another section and one at -26 does not, unless a bot is close to it. With
    // no active bots maxPosBots is infinite and the second test fails.
    if (cadena.bordeUltimo > bordeIzquierdoCamara - 5.f || cadena.bordeUltimo > maxPosBots - 8.f) SpawnTramo();
}

// Despite the Max in its name, it finds the smallest x, the front of the race. It returns the
// leading human and stores the leading bot in maxPosBots for ActualizarJuego. Inactive runners do
// not count, and a group with none active yields infinity, which never pulls the camera.
float G039_FallChicos::MaxPosXPlayerActivos() {
    float humanos = Mathf::Infinity, bots = Mathf::Infinity;
    for (const auto& ref : arrayJugadores) {
        const PlayerFallChicos* jugador = ref.Get();
        if (!jugador || !jugador->gameObject().activeSelf()) continue;
        const float x = jugador->transform().position().x;
        float& menor = EsHumano(jugador->numPlayer) ? humanos : bots;
        menor = std::min(menor, x);
    }
    maxPosBots = bots;
    return humanos;
}

// Runs after the frame's updates, so places and camera follow the runners' new positions. The
// camera stops for good once a human has arrived, while the places keep being refreshed.
void G039_FallChicos::LateUpdate() {
    if (!jugando) return;
    if (numeroLlegadosDevice == 0) ActualizarCamara();
    if (jugando) MostrarPosiciones();
}

void G039_FallChicos::ActualizarCamara() {
    engine::Camera* camara = Camara();
    // This is the camera's scheduled position, which moves on at constant speed even while a fast
    // leader has pulled the view ahead of it.
    posicionCamara -= velocidadCamara * engine::Time::deltaTime();
    // Called before the camera test because it also refreshes maxPosBots, which the track spawning
    // needs with or without a camera.
    const float lider = MaxPosXPlayerActivos();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const engine::Vector3 p = t.position();
    // A human less than 2 units from the left edge pulls the view so that he is exactly 2 inside
    // it: with edges -14 and 14 and a leader at -13, the centre goes to -1 and the left edge to
    // -15. Otherwise the camera follows its schedule, and waits if it is already ahead. Neither
    // branch moves it back toward +x.
    if (lider < bordeIzquierdoCamara + 2.f)
        t.SetPosition({lider - 2.f + (bordeDerechoCamara - bordeIzquierdoCamara) / 2.f, p.y, p.z});
    else if (p.x > posicionCamara)
        t.SetPosition({posicionCamara, p.y, p.z});
    CalcularBordesCamara();
}

void G039_FallChicos::MostrarPosiciones() {
    std::vector<int> orden;
    for (int k = 0; k < int(arrayJugadores.size()); ++k)
        if (arrayJugadores[size_t(k)]) orden.push_back(k);
    std::vector<float> x(arrayJugadores.size(), 0.f);
    // Indexed by runner number, not by place, so the comparison can look up either runner while
    // the order is being sorted.
    for (int k : orden) x[size_t(k)] = arrayJugadores[size_t(k)]->transform().position().x;
    std::stable_sort(orden.begin(), orden.end(), [&x](int a, int b) { return x[size_t(a)] < x[size_t(b)]; });
    int lugar = 1;
    for (int k : orden) {
        PlayerFallChicos* jugador = arrayJugadores[size_t(k)].Get();
        // Bots take up places without being labelled. With x values -12, -15 and -9, runners 1, 0
        // and 2 are first, second and third. A human across the goal keeps the arrival place that
        // LlegadaMeta showed him.
        if (EsHumano(k) && jugador->estadoPlayer != EstadosPlayer::meta) jugador->MostrarLugar(lugar);
        lugar++;
    }
}

// Ranks the runners who have not crossed the goal, best first, with ties going to the lower
// number. Eliminated runners are still included, at the x where they were left.
std::vector<int> G039_FallChicos::OrdenSinLlegar() const {
    std::vector<int> orden;
    std::vector<float> x(arrayJugadores.size(), 0.f);
    for (int k = 0; k < int(arrayJugadores.size()); ++k) {
        const PlayerFallChicos* jugador = arrayJugadores[size_t(k)].Get();
        if (!jugador || arrayLlegados[size_t(k)]) continue;
        orden.push_back(k);
        x[size_t(k)] = jugador->transform().position().x;
    }
    std::stable_sort(orden.begin(), orden.end(), [&x](int a, int b) { return x[size_t(a)] < x[size_t(b)]; });
    return orden;
}

void G039_FallChicos::ReproducirClip(size_t indice) {
    if (aSource && indice < clipsAudio.size() && clipsAudio[indice]) aSource->PlayOneShot(clipsAudio[indice]);
}

void G039_FallChicos::Morir(int numPlayer) {
    // The flag makes a repeated call harmless: each elimination is counted once, which the end
    // test in LlegadaMeta depends on.
    if (numPlayer < 0 || numPlayer >= Total() || arrayMuertos[size_t(numPlayer)]) return;
    if (EsHumano(numPlayer)) {
        numeroMuertosDevice++;
        ReproducirClip(1);
    }
    numeroMuertosTotales++;
    arrayMuertos[size_t(numPlayer)] = true;
    if (PlayerFallChicos* jugador = Corredor(numPlayer)) jugador->gameObject().SetActive(false);
    Eliminar(numPlayer);
}

std::optional<bool> G039_FallChicos::ResultadoSingle(int eliminado) const {
    // Single: the person out loses; the arrivals decide everything else.
    if (eliminado == 0) return true;
    return std::nullopt;
}

void G039_FallChicos::LlegadaMeta(int numPlayer) {
    // A runner is counted at his first crossing only, so numeroLlegadosTotales right after the
    // increment is his finishing place.
    if (numPlayer < 0 || numPlayer >= Total() || arrayLlegados[size_t(numPlayer)]) return;
    arrayLlegados[size_t(numPlayer)] = true;
    numeroLlegadosTotales++;
    const bool humano = EsHumano(numPlayer);
    if (humano) {
        numeroLlegadosDevice++;
        if (controlJoystick) controlJoystick->DesactivarJoystick(numPlayer);
        arrayPuntuacion[size_t(numPlayer)] = float(numeroLlegadosTotales);
        if (PlayerFallChicos* jugador = Corredor(numPlayer)) jugador->MostrarLugar(numeroLlegadosTotales);
        ReproducirClip(0);
    }
    // Bots and humans fill the cut alike. Outside Single, a bot's arrival ends the race only by
    // filling it; a human's also ends it when no human is left running, each of them being either
    // out or across.
    const bool corteLleno = numeroLlegadosTotales >= posicionDeCorte;
    if (EsSingle()) {
        // The person wins even by taking the last place in the cut. With a cut of 10, his being
        // tenth is a win, while a bot arriving tenth ends the race as a loss.
        if (humano) FinSingle(false);
        else if (corteLleno) FinSingle(true);
        return;
    }
    // The cut filled by bots with no person across it leaves no winner (OrdenSupervivientes is empty).
    if (humano ? corteLleno || numeroMuertosDevice + numeroLlegadosDevice >= plazas().humanos : corteLleno) Terminar();
}

void G039_FallChicos::EscribirPosicionesFin() {
    VariablesGlobales& globales = Comun::Globales();
    // Places from the arrivals first, in arrival order, then every other runner by x behind them: the
    // labels date from the last late update, so a human who has not arrived could read a place
    // within the cut that an arrival in this step has taken.
    const std::vector<int> sinLlegar = OrdenSinLlegar();
    // Limits the loop to the seats that the global list holds, so the lookup by index below cannot
    // throw.
    const int humanos = std::clamp(plazas().humanos, 0, int(globales.jugadoresDeviceActivos.size()));
    for (int k = 0; k < humanos; ++k) {
        PlayerFallChicos* jugador = Corredor(k);
        // An inactive seat, or one without a runner, is given last place.
        int puntuacion = kJugadoresTotales;
        if (globales.jugadoresDeviceActivos.at(size_t(k)) && jugador) {
            if (arrayLlegados[size_t(k)]) {
                puntuacion = int(arrayPuntuacion[size_t(k)]);
            } else {
                const auto lugar = std::find(sinLlegar.begin(), sinLlegar.end(), k) - sinLlegar.begin();
                // The position in the list starts at 0: with 4 arrived and two runners ahead of
                // him among the rest, the place is 4 + 1 + 2 = 7.
                puntuacion = numeroLlegadosTotales + 1 + int(lugar);
                jugador->MostrarLugar(puntuacion);
            }
        }
        arrayPuntuacion[size_t(k)] = float(puntuacion);
        // OrdenSupervivientes reads this flag, so the winners are right only after this loop. A
        // human eliminated earlier stays marked even if his x would place him within the cut.
        if (puntuacion > posicionDeCorte) arrayMuertos[size_t(k)] = true;
    }
    std::vector<Comun::Puntuacion> puntuaciones;
    for (int k = 0; k < humanos; ++k) puntuaciones.push_back({k, arrayPuntuacion[size_t(k)]});
    Comun::EscribirPosiciones(globales, kJuegoID, puntuaciones);
}

std::vector<int> G039_FallChicos::OrdenSupervivientes() const {
    // The winners of the level: the humans placed within the cut.
    std::vector<int> ganadores;
    // The winners come out in the order of Humanos(), not by place.
    for (int k : Humanos())
        if (k < int(arrayMuertos.size()) && !arrayMuertos[size_t(k)]) ganadores.push_back(k);
    return ganadores;
}

void G039_FallChicos::AlContinuar() {
    // Widening the cut makes room for three more arrivals: a race stopped at a full cut of 10 goes
    // on until the thirteenth.
    posicionDeCorte += 3;
    if (textMensajePosicion)
        textMensajePosicion->text = "win: position " + std::to_string(posicionDeCorte) + " or better";
    for (int k = 0; k < plazas().humanos; ++k) {
        PlayerFallChicos* jugador = Corredor(k);
        // A human whose own flag is clear is not moved and goes on from where he stands.
        if (jugador && jugador->muerto) TraerAlCampo(*jugador);
    }
}

void G039_FallChicos::TraerAlCampo(PlayerFallChicos& jugador) {
    const int k = jugador.numPlayer;
    jugador.muerto = false;
    arrayMuertos[size_t(k)] = false;
    // Undoes what Morir counted, so this must run once per elimination; a second call would leave
    // the totals too low.
    numeroMuertosDevice--;
    numeroMuertosTotales--;
    // The most advanced checkpoint short of the view's right edge, unless his own is already inside.
    const float limite = bordeDerechoCamara - 2.f;
    // A checkpoint with x above the limit is behind the view or at its very edge, where he would
    // come back out of sight.
    if (jugador.puntoControl.x > limite && cadena.tramosGO) {
        const PuntoControl* elegido = nullptr;
        for (const PuntoControl* punto : cadena.tramosGO->GetComponentsInChildren<PuntoControl>()) {
            const float x = punto->transform().position().x;
            // With edges -40 and -12, points from -39 to -14 qualify, provided they have a node to
            // go on from.
            if (x > limite || x < bordeIzquierdoCamara + 1.f || !punto->nodoPuntoControl) continue;
            // The greatest x wins, so he returns near the view's right edge: of points at -30 and
            // -18, the one at -18 is taken.
            if (!elegido || x > elegido->transform().position().x) elegido = punto;
        }
        if (elegido) jugador.EstablecerPuntoControl(elegido->transform().position2D(), *elegido->nodoPuntoControl);
        else jugador.puntoControl = {limite, 0.f};
    }
    // Morir switched the object off, so it is made active first; clearing the velocity keeps him
    // from carrying old motion into the restart.
    jugador.gameObject().SetActive(true);
    if (jugador.rb) jugador.rb->SetVelocity({0, 0});
    jugador.Resucitar();
    if (controlJoystick) controlJoystick->ActivarJoystick(k);
}

}  // namespace N039_FallChicos
