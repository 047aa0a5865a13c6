/*
 * Runs the shell game as a chain of states: balls shown, cups swapping, players pointing, solution
 * shown, then swapping again or the end. Coroutines time the two showing states, while
 * ActualizarJuego drives swapping and pointing against the shared deadline temporizadorEstados.
 * vasosEnMovimiento holds back both new swaps and the change of phase. A cup's place in arrayVasos
 * never changes; its current column is origen, which is what guesses are checked against.
 */
#include "games/puzzles/024_Vasos/G024_Vasos.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "games/puzzles/024_Vasos/PlayerVaso.h"
#include "games/puzzles/024_Vasos/Vaso.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace G024_Vaso {
namespace {
// Heights of the pointers, player by player: near side below the cups, far side above.
constexpr float kAlturas[] = {-0.4f, 0.4f, -0.8f, 0.8f, -1.2f, 1.2f};
}  // namespace

const Comun::FichaJuego& G024_Vasos::Ficha() const {
    // Built on the first call and then reused, so the returned reference stays valid.
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::CuentaMayorPrimero, /*continuable=*/true);
    return ficha;
}

G024_Vasos::Rampa G024_Vasos::RampaSingle(int nivel) {
    // Fifty rounds over the ten levels: 500 to 2500 degrees a second, pauses of 0.1 s down to none.
    const float aumento = 2000.f / 49.f, disminucion = 0.1f / 49.f;
    // Five rounds per level, so each level starts five steps on. Level 10 starts at step 45, about
    // 2337 degrees a second, and its four increases reach step 49, which is 2500.
    const float pasos = float(std::max(nivel, 1) - 1) * 5.f;
    return {500.f + aumento * pasos, 0.1f - disminucion * pasos, aumento, disminucion};
}

G024_Vasos::Rampa G024_Vasos::RampaDevice(int rondas) {
    // A game of one round has no step to take.
    const int pasos = std::max(rondas, 1) - 1;
    // Five rounds give four steps of 500 degrees a second and 0.025 s, so the last round runs at
    // 2500 with no pause.
    return {500.f, 0.1f, pasos > 0 ? 2000.f / float(pasos) : 0.f, pasos > 0 ? 0.1f / float(pasos) : 0.f};
}

PlayerVaso* G024_Vasos::Puntero(int n) const { return JugadorComo<PlayerVaso>(n); }

void G024_Vasos::PrepararJugador(int n, engine::GameObject& go) {
    auto* puntero = go.GetComponent<PlayerVaso>();
    if (puntero) puntero->numPlayer = n;
    // All pointers start at column 0, at different heights so that they do not cover each other.
    // Player 3, for example, stands at 0.8 and is turned to point down.
    go.transform().SetPosition({0, kAlturas[std::clamp(n, 0, 5)], 0});
    if (n % 2 == 1) go.transform().SetLocalEulerAngles({0, 0, 180});
}

void G024_Vasos::AlEmpezar() {
    const VariablesGlobales& globales = Comun::Globales();
    // Buttons stay off until IndicarSolucion, so nobody can point while the cups move.
    if (controlBotones) controlBotones->DesactivarBotones();
    const Rampa rampa = EsSingle() ? RampaSingle(plazas().nivel) : RampaDevice(globales.G024_Rondas);
    velocidad = rampa.velocidad;
    espaciado = rampa.espaciado;
    aumentoVelocidad = rampa.aumentoVelocidad;
    disminicionEspaciado = rampa.disminicionEspaciado;
    rondasTotales = EsSingle() ? 5 : std::max(globales.G024_Rondas, 1);
    if (marcadores) {
        marcadores->gameObject().SetActive(!EsSingle());
        if (!EsSingle()) {
            marcadores->PosicionarMarcadores(140, 30);
            for (int n = 0; n < plazas().humanos; ++n) FijarPuntos(n, 0);
        }
    }
    // The parent is switched, so the countdown's panel goes along with its text.
    if (EsSingle() && txtSegundero2 && txtSegundero2->transform().parent())
        txtSegundero2->transform().parent()->gameObject().SetActive(false);
    // The cups must exist before EsconderPelotas, which hands out the balls through arrayVasos.
    CrearVasos();
    EsconderPelotas();
    EscribirRonda();
    MostrarSegunderos(false);
    estadoJuego = EstadoJuego::mostrarPelotas;
    StartCoroutine(RutinaMostrarPelotas());
    MostrarPunteros(false);
}

void G024_Vasos::CrearVasos() {
    if (!prefabVasos) return;
    for (int k = 0; k < kVasos; ++k) {
        engine::GameObject* go = engine::Instantiate(*prefabVasos, vasosGO ? &vasosGO->transform() : nullptr);
        go->name = "vaso" + std::to_string(k);
        go->transform().SetPosition({float(k), 0, 0});
        Vaso* vaso = go->GetComponent<Vaso>();
        if (vaso) {
            // numVaso and origen start equal; after swaps only origen tells the column.
            vaso->numVaso = k;
            vaso->origen = k;
        }
        arrayVasos[size_t(k)] = vaso;
    }
}

void G024_Vasos::EsconderPelotas() {
    // One ball per player, in the first n cups: three players fill cups 0 to 2 in random order and
    // leave 3 to 5 empty. A lone player's ball begins in cup 0.
    const int n = std::min(Total(), kVasos);
    std::vector<int> jugadores;
    for (int k = 0; k < n; ++k) jugadores.push_back(k);
    Utilidades::Shuffle<int>::ShuffleArray(jugadores);
    for (int k = 0; k < kVasos; ++k) {
        Vaso* vaso = arrayVasos[size_t(k)].Get();
        if (!vaso) continue;
        // -1 matches no player, so a pointer at an empty cup never scores.
        vaso->EstablecerPlayerPelota(-1);
        if (k < n) vaso->EstablecerPlayerPelota(jugadores[size_t(k)]);
        else if (vaso->sprPelota) vaso->sprPelota->gameObject().SetActive(false);
    }
}

void G024_Vasos::AbrirVasos(bool abiertos) {
    // Opening only makes the cup's own sprite fully transparent; nothing moves, and the ball
    // behind shows through.
    for (const auto& ref : arrayVasos)
        if (Vaso* vaso = ref.Get())
            if (auto* sprite = vaso->GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(1, 1, 1, abiertos ? 0.f : 1.f);
}

void G024_Vasos::MostrarPunteros(bool visibles) {
    if (jugadoresGO) jugadoresGO->SetActive(visibles);
}

void G024_Vasos::MostrarSegunderos(bool visibles) {
    // Single shows only the near side's countdown.
    const engine::Text* textos[2] = {txtSegundero1.Get(), txtSegundero2.Get()};
    for (int k = 0; k < 2; ++k)
        if (textos[k] && textos[k]->transform().parent())
            textos[k]->transform().parent()->gameObject().SetActive(visibles && !(EsSingle() && k == 1));
}

void G024_Vasos::EscribirSegunderos(int segundos) {
    for (const auto& texto : {txtSegundero1, txtSegundero2})
        if (engine::Text* t = texto.Get()) t->text = std::to_string(segundos);
}

void G024_Vasos::EscribirRonda() {
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(rondas) + " / " + std::to_string(rondasTotales);
}

engine::Routine G024_Vasos::RutinaMostrarPelotas() {
    AbrirVasos(true);
    // Three seconds to memorise the balls, then two with the cups closed before the first swap.
    // The deadline is set last, so this time does not shorten the swapping.
    co_await engine::WaitForSeconds(3);
    AbrirVasos(false);
    co_await engine::WaitForSeconds(2);
    estadoJuego = EstadoJuego::moviendo;
    temporizadorEstados = engine::Time::time() + tiempoRonda;
}

void G024_Vasos::ActualizarJuego() {
    const float ahora = engine::Time::time();
    if (estadoJuego == EstadoJuego::moviendo) {
        if (vasosEnMovimiento != 0) return;
        // A swap under way is always finished first.
        if (ahora > temporizadorEstados) IndicarSolucion();
        else MoverVasos();
    } else if (estadoJuego == EstadoJuego::indicarSolucion) {
        if (ahora > temporizadorEstados) {
            EscribirSegunderos(0);
            MostrarSolucion();
        } else {
            // Rounded up, so 2.1 s left reads 3, and 0 appears only once the time is over.
            EscribirSegunderos(int(std::ceil(temporizadorEstados - ahora)));
        }
    }
}

void G024_Vasos::MoverVasos() {
    Sonar(sonidoMover);
    const float signo = engine::Random::Range(0, 2) == 0 ? -1.f : 1.f;
    // The first two entries of the shuffled list choose the cups, so no entry is drawn twice for
    // one swap.
    std::vector<int> numeros(arrayNumeros.begin(), arrayNumeros.end());
    Utilidades::Shuffle<int>::ShuffleArray(numeros);
    std::copy(numeros.begin(), numeros.end(), arrayNumeros.begin());
    Vaso* a = arrayVasos[size_t(arrayNumeros[0])].Get();
    Vaso* b = arrayVasos[size_t(arrayNumeros[1])].Get();
    if (!a || !b) return;
    // Both columns are read before either cup starts, so a change to the first cup's origen cannot
    // spoil the second's target.
    const int origenA = a->origen, origenB = b->origen;
    a->IniciarMovimiento(origenB, signo);
    b->IniciarMovimiento(origenA, signo);
    // Set only when both cups exist; otherwise the count stays 0 and the next frame draws another
    // pair.
    vasosEnMovimiento = 2;
}

void G024_Vasos::IndicarSolucion() {
    if (engine::AudioSource* fuente = Fuente()) fuente->Play();
    // Every player's pointer is put back to its start, but only the human players get a button.
    for (int n = 0; n < Total(); ++n)
        if (PlayerVaso* puntero = Puntero(n)) puntero->PosicionInicial();
    if (controlBotones)
        for (int n = 0; n < plazas().humanos; ++n) controlBotones->ActivarBoton(n);
    MostrarPunteros(true);
    temporizadorEstados = engine::Time::time() + tiempoIndicarSolucion;
    EscribirSegunderos(int(std::ceil(tiempoIndicarSolucion)));
    MostrarSegunderos(true);
    estadoJuego = EstadoJuego::indicarSolucion;
}

void G024_Vasos::MostrarSolucion() {
    if (engine::AudioSource* fuente = Fuente()) fuente->Stop();
    if (controlBotones) controlBotones->DesactivarBotones();
    // Changed before the coroutine starts, so ActualizarJuego cannot trigger the solution again on
    // the next frame.
    estadoJuego = EstadoJuego::mostrarSolucion;
    StartCoroutine(RutinaMostrarSolucion());
}

engine::Routine G024_Vasos::RutinaMostrarSolucion() {
    AbrirVasos(true);
    // A miss in single play leaves before the round, speed and pause advance, so a continue
    // repeats the same round.
    if (ComprobarAcertantes()) co_return;
    co_await engine::WaitForSeconds(3);
    rondas++;
    MostrarSegunderos(false);
    // Tested after the increment: finishing round 5 of 5 gives 6, which ends the game after three
    // more seconds on the open cups.
    if (rondas > rondasTotales) {
        co_await engine::WaitForSeconds(3);
        FinJuego();
        co_return;
    }
    EscribirRonda();
    MostrarPunteros(false);
    AbrirVasos(false);
    co_await engine::WaitForSeconds(2);
    // Reached only when another round follows, so a game of five rounds speeds up four times.
    velocidad += aumentoVelocidad;
    espaciado -= disminicionEspaciado;
    // Goes straight to swapping: the solution just shown has already told where each ball starts
    // the next round.
    estadoJuego = EstadoJuego::moviendo;
    temporizadorEstados = engine::Time::time() + tiempoRonda;
}

// True only when a single player misses, which stops the round. On a shared device each player is
// checked in turn, and everyone who points at their own ball gets a point.
bool G024_Vasos::ComprobarAcertantes() {
    for (int n = 0; n < Total(); ++n) {
        PlayerVaso* puntero = Puntero(n);
        if (!puntero) continue;
        const int columna = int(puntero->transform().position().x);
        bool acierto = false;
        // Searches by origen because the array order no longer matches the columns after a swap.
        // If no cup has that column, the guess counts as a miss.
        for (const auto& ref : arrayVasos)
            if (const Vaso* vaso = ref.Get(); vaso && vaso->origen == columna) acierto = vaso->playerPelota == n;
        if (EsSingle()) {
            if (!acierto) {
                // The round goes no further; 3 s later the continue offer or the lost level.
                jugando = false;
                Invoke(&G024_Vasos::MuertoSingle, 3.f);
                return true;
            }
            puntero->AcertarSolucion();
            Sonar(sonidoAcertar);
            return false;
        }
        if (!acierto) continue;
        puntero->AcertarSolucion();
        SumarPuntos(n, 1);
        Sonar(sonidoAcertar);
    }
    return false;
}

void G024_Vasos::MuertoSingle() {
    // Otherwise the state stays at mostrarSolucion, where ActualizarJuego does nothing, until
    // AlContinuar sets it again.
    if (numRewarded > 0) estadoJuego = EstadoJuego::finJuego;
    FinSingle(true);
}

// Cups are neither created nor given new balls, so columns and owners stay as they were when the
// guess failed.
void G024_Vasos::AlContinuar() {
    // The lost round again: the balls shown where they are, at the same speed.
    MostrarPunteros(false);
    MostrarSegunderos(false);
    estadoJuego = EstadoJuego::mostrarPelotas;
    StartCoroutine(RutinaMostrarPelotas());
}

void G024_Vasos::FinJuego() {
    estadoJuego = EstadoJuego::finJuego;
    if (EsSingle()) FinSingle(false);
    else Terminar();
}

void G024_Vasos::Sonar(const engine::AudioClipRef& clip) {
    // A missing source or clip just means silence. One-shot playback leaves the ticking clip
    // assigned to the source.
    if (engine::AudioSource* fuente = Fuente(); fuente && clip) fuente->PlayOneShot(clip);
}

engine::AudioSource* G024_Vasos::Fuente() const { return GetComponent<engine::AudioSource>(); }

}  // namespace G024_Vaso
