/*
 * Runs a knock-out arithmetic quiz as a loop of question, answer and one-second result.
 * OcultarResultado is the hub: it hides the result, then draws the next question or ends the game,
 * and AlEmpezar enters the loop through it. A question closes by a press in ClickResultado or by
 * the clock in ActualizarJuego, and both paths end in MostrarResultado, which schedules the hub
 * again. temporizadorActivado says that a question is open; jugando says whether another one may
 * follow.
 */
#include "games/puzzles/004_OperacionesTurnos/G004_OperacionesTurnos.h"

#include <algorithm>
#include <string>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace N004_OperacionesTurnos {

const Comun::FichaJuego& G004_OperacionesTurnos::Ficha() const {
    // The game ends itself after the last result is shown.
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::Eliminacion, /*continuable=*/false);
    return ficha;
}

// The result is the exclusive upper bound of the draw in NuevaOperacion: option 0 gives 1, so sums
// alone; 1 or more gives 2; a negative option is held to 0.
int G004_OperacionesTurnos::TiposGenerados(int nivelOpcion) { return std::clamp(nivelOpcion, 0, 1) + 1; }

void G004_OperacionesTurnos::AlEmpezar() {
    if (marcadorMultiple) marcadorMultiple->CrearMarcador();
    jugadorActual = engine::Random::Range(0, std::max(plazas().humanos, 1));
    maximoTemporizador = 8;
    FinalizarTemporizador();
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
    // Besides hiding the panel this draws the first question, so the starting player and the time
    // limit must be set before it.
    OcultarResultado();
}

void G004_OperacionesTurnos::ActualizarJuego() {
    if (!temporizadorActivado) return;
    const float t = engine::Time::time() - inicioTemporizador;
    if (imageTemporizador) imageTemporizador->fillAmount = std::min(t / maximoTemporizador, 1.f);
    if (t < maximoTemporizador) return;
    // Out of time: the bar stays full on screen through the result.
    temporizadorActivado = false;
    Sonar(audioNegativo);
    Perder();
}

void G004_OperacionesTurnos::NuevaOperacion() {
    // The size follows the score of the player on turn: with 4 points both operands fall in 0 to
    // 99, while the next player, still at 3, gets 0 to 9.
    const int clase = Operacion::ClaseTamano(int(Puntos(jugadorActual)));
    const int tipo = engine::Random::Range(0, TiposGenerados(Comun::Globales().G004_NivelJuego));
    const int limite = Operacion::LimiteOperandos(clase);
    const int a = engine::Random::Range(0, limite);
    const int b = engine::Random::Range(0, limite);
    operacionActual = Operacion(a, b, tipo == 1 ? Operaciones::resta : Operaciones::suma, clase);
    // A copy is shuffled for the buttons, so resultados[0] stays the right answer for the judging
    // and for the result panel.
    mostradas_.assign(operacionActual.resultados.begin(), operacionActual.resultados.end());
    Utilidades::Shuffle<int>::ShuffleArray(mostradas_);
    MostrarOperacion();
    ReiniciarTemporizador();
}

void G004_OperacionesTurnos::MostrarOperacion() {
    const engine::Sprite& signo = icoOperaciones[operacionActual.operacion == Operaciones::resta ? 1 : 0];
    for (auto* textos : {&arrayTextos, &arrayTextosEspejo}) {
        const std::string valores[6] = {std::to_string(operacionActual.operador1), std::to_string(operacionActual.operador2),
                                        std::to_string(mostradas_[0]),             std::to_string(mostradas_[1]),
                                        std::to_string(mostradas_[2]),             std::to_string(mostradas_[3])};
        for (size_t k = 0; k < textos->size(); ++k)
            if (engine::Text* t = (*textos)[k].Get()) t->text = valores[k];
    }
    for (engine::Image* imagen : {imagenOperacion.Get(), imagenOperacionEspejo.Get()})
        if (imagen) imagen->sprite = signo;
}

void G004_OperacionesTurnos::ReiniciarTemporizador() {
    if (imageTemporizador) imageTemporizador->fillAmount = 0;
    inicioTemporizador = engine::Time::time();
    temporizadorActivado = true;
    if (fondoTemporizador) fondoTemporizador->SetActive(true);
}

void G004_OperacionesTurnos::FinalizarTemporizador() {
    temporizadorActivado = false;
    if (fondoTemporizador) fondoTemporizador->SetActive(false);
}

void G004_OperacionesTurnos::ClickResultado(engine::GameObject* pulsado) {
    // Only while a question waits for its answer: presses during the result display are not judged.
    if (!jugando || !temporizadorActivado || !pulsado) return;
    // Closing the question first makes a second press, or the clock, find temporizadorActivado
    // false, so one question is not judged twice.
    FinalizarTemporizador();
    const engine::Transform* hijo = pulsado->transform().GetChild(0);
    const engine::Text* texto = hijo ? hijo->gameObject().GetComponent<engine::Text>() : nullptr;
    const std::string respuesta = texto ? texto->text : std::string();
    // The comparison is between texts, so the button's position plays no part and a negative
    // result such as -3 matches as written.
    const std::string correcta = std::to_string(operacionActual.resultados[0]);
    engine::Log::Message(respuesta + "::" + correcta);
    if (respuesta != correcta) {
        Sonar(audioNegativo);
        Perder();
        return;
    }
    Sonar(audioPositivo);
    SumarPuntos(jugadorActual, 1);
    if (marcadorMultiple) {
        // The points go out while jugadorActual is still the one who answered; the turn moves
        // after that. If there is no next player, the turn stays where it is.
        marcadorMultiple->ActualizarPuntuacion(int(Puntos(jugadorActual)));
        const int siguiente = marcadorMultiple->SiguientePlayerActivo();
        if (siguiente >= 0) {
            jugadorActual = siguiente;
            marcadorMultiple->AsignarPlayerActual(jugadorActual);
        }
    }
    MostrarResultado(true);
}

// Puts the player on turn out and decides whether play goes on. With two left, one mistake leaves
// quedan at 1, so jugando drops; without a scoreboard quedan stays 0 and the first mistake ends
// the game.
void G004_OperacionesTurnos::Perder() {
    engine::Log::Message("MAL");
    Eliminar(jugadorActual);
    int quedan = 0, siguiente = -1;
    if (marcadorMultiple) {
        marcadorMultiple->DesactivarPlayer(jugadorActual);
        quedan = marcadorMultiple->NumeroPlayersActivos();
        siguiente = marcadorMultiple->SiguientePlayerActivo();
    }
    // The turn moves even when the game is ending, so that FinJuego logs the survivor.
    if (siguiente >= 0) jugadorActual = siguiente;
    if (quedan > 1 && siguiente >= 0) {
        marcadorMultiple->AsignarPlayerActual(jugadorActual);
    } else {
        // The last player left (or nobody, in a game of one) has won: no more questions.
        jugando = false;
    }
    MostrarResultado(false);
}

// Shows the right answer in both cases, in red after a mistake. It reads operacionActual, which
// keeps the judged question until OcultarResultado draws a new one.
void G004_OperacionesTurnos::MostrarResultado(bool acierto) {
    if (engine::GameObject* panel = panelResultadosGO.Get()) {
        const engine::Color color = acierto ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
        for (int k = 0; k < 2; ++k) {
            engine::Transform* hijo = panel->transform().GetChild(k);
            if (auto* texto = hijo ? hijo->gameObject().GetComponent<engine::Text>() : nullptr) {
                texto->text = (acierto ? "✔ " : "✘ ") + std::to_string(operacionActual.resultados[0]);
                texto->color = color;
            }
        }
        panel->SetActive(true);
    }
    Invoke(&G004_OperacionesTurnos::OcultarResultado, 1.f);
}

void G004_OperacionesTurnos::OcultarResultado() {
    if (panelResultadosGO) panelResultadosGO->SetActive(false);
    if (terminado()) return;
    if (jugando) NuevaOperacion();
    else FinJuego();
}

void G004_OperacionesTurnos::FinJuego() {
    engine::Log::Message("Fin Juego: winner: " + std::to_string(jugadorActual));
    Terminar();
}

void G004_OperacionesTurnos::EscribirPosicionesFin() {
    // Out in order, each with his right answers; the winner last, so he leads.
    std::vector<Comun::Puntuacion> enOrden;
    for (const Comun::Puntuacion& p : eliminados_) enOrden.push_back({p.jugador, Puntos(p.jugador)});
    for (int n : OrdenSupervivientes()) enOrden.push_back({n, Puntos(n)});
    // ordenar = false keeps the order of going out: of two players out with 3 points each, the one
    // who lasted longer stands later in the list.
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, enOrden,
                              {.ordenar = false, .puntuacionOculta = false, .contarPuntuacionTorneo = true});
}

void G004_OperacionesTurnos::Sonar(const engine::AudioClipRef& clip) {
    if (auto* audio = GetComponent<engine::AudioSource>(); audio && clip) audio->PlayOneShot(clip);
}

}  // namespace N004_OperacionesTurnos
