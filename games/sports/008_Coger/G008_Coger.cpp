/*
 * Runs the coin grab as two small state machines, one for the object and one for each hand.
 * SpawnObjeto picks the next object and its times; ActualizarJuego shows and hides it by the
 * clock, then turns new button presses into calls to Pulsacion. What a press does depends on both
 * states: a grab, a miss or a block. A grab changes the coins at once through CogerObjeto, while
 * Cogiendo clears the object a moment later. The round ends when somebody reaches 0 coins, after a
 * short delay.
 */
#include "games/sports/008_Coger/G008_Coger.h"

#include <string>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/008_Coger/ManoCoger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N008_Coger {

const Comun::FichaJuego& G008_Coger::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots: no free places for them.
        .plazas = {.plazasDevice = 0},
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .continuable = false,
        .conBot = false,
        .finConQuedan = -1,
        .anillo = {.radio = kRadioManos, .mirada = Comun::MiradaAnillo::HaciaCentro},
    };
    return ficha;
}

void G008_Coger::AlDespertar() { audioS = GetComponent<engine::AudioSource>(); }

// Walks hand, first child, first child, which is the palm as long as ConstruirMano creates the arm
// first and the palm first inside it. Gives null when a step is missing.
engine::SpriteRenderer* G008_Coger::DibujoMano(int i) const {
    engine::GameObject* mano = Jugador(i);
    if (!mano || mano->transform().childCount() == 0) return nullptr;
    engine::Transform& primero = *mano->transform().GetChild(0);
    if (primero.childCount() == 0) return nullptr;
    return primero.GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

void G008_Coger::PonerColorMano(int i, bool gris) {
    if (engine::SpriteRenderer* dibujo = DibujoMano(i))
        dibujo->color = gris ? engine::Color::grey() : Comun::Globales().ColorJugador(i);
}

void G008_Coger::PrepararJugador(int n, engine::GameObject& go) {
    // ManoCoger uses this index to find its own entry in arrayEstados.
    if (auto* mano = go.GetComponent<ManoCoger>()) mano->numPlayer = n;
}

void G008_Coger::AlEmpezar() {
    const int n = Total();
    jugadoresActivos.assign(size_t(n), true);
    arrayEstados.assign(size_t(n), EstadosMano::idle);
    timeEsperar.assign(size_t(n), 0.f);
    hePulsado.assign(size_t(n), false);
    listaJugadores.clear();
    for (int i = 0; i < n; ++i) {
        listaJugadores.push_back(i);
        PonerColorMano(i, false);
    }
    if (marcadores) marcadores->PosicionarMarcadores(140, 30);
    const int monedas = Comun::Globales().G008_Coins;
    for (int i = 0; i < n; ++i) FijarPuntos(i, float(monedas));
    aleatorios = Utilidades::AleatoriosPeso<int>(std::vector<int>(kBolsa.begin(), kBolsa.end()));
    estadoObjeto = EstadosObjeto::oculto;
    if (objetoGO) objetoGO->SetActive(false);
    SpawnObjeto();
}

void G008_Coger::SpawnObjeto() {
    const float ahora = engine::Time::time();
    const float r = engine::Random::Range(1.f, 3.f);
    timeObjeto = ahora + r;
    timeEsconderObjeto = ahora + r + kTiempoVisible;
    indiceSprite = aleatorios.ObtenerAleatorio();
    if (objetoGO)
        if (auto* dibujo = objetoGO->GetComponent<engine::SpriteRenderer>()) dibujo->sprite = spritesObjeto[size_t(indiceSprite)];
    if (etiquetaObjeto) etiquetaObjeto->sprite = etiquetasObjeto[size_t(indiceSprite)];
}

void G008_Coger::ActualizarJuego() {
    const float ahora = engine::Time::time();
    if (ahora > timeEsconderObjeto) {
        if (objetoGO) objetoGO->SetActive(false);
        estadoObjeto = EstadosObjeto::oculto;
        SpawnObjeto();
    } else if (ahora > timeObjeto && estadoObjeto == EstadosObjeto::oculto) {
        // The oculto test above keeps this to one activation per object and stops a grabbed one
        // from being shown again.
        if (objetoGO) objetoGO->SetActive(true);
        estadoObjeto = EstadosObjeto::mostrado;
    }
    // Presses in the same frame are taken in a fresh random order.
    Utilidades::Shuffle<int>::ShuffleArray(listaJugadores);
    // Order matters here: the first hand handled takes the object, and later ones in the same
    // frame find it cogido and miss.
    for (int i : listaJugadores) {
        // CogerObjeto can clear this inside the loop; the remaining hands must not change the
        // coins after a win.
        if (!jugando) return;
        if (i < 0 || i >= Total() || !jugadoresActivos[size_t(i)]) continue;
        // Checked before the button is read, so a new press in the frame the block ends already
        // counts as a normal one.
        if (arrayEstados[size_t(i)] == EstadosMano::esperar && ahora > timeEsperar[size_t(i)])
            arrayEstados[size_t(i)] = EstadosMano::idle;
        if (!Pulsado(i)) {
            hePulsado[size_t(i)] = false;
            continue;
        }
        // A held button acts once; it must be seen released before it counts again.
        if (hePulsado[size_t(i)]) continue;
        hePulsado[size_t(i)] = true;
        Pulsacion(i);
    }
}

void G008_Coger::Pulsacion(int i) {
    const float ahora = engine::Time::time();
    // A reference, so assigning to mano below changes the stored state.
    EstadosMano& mano = arrayEstados[size_t(i)];
    if (mano == EstadosMano::esperar) {
        // Every new press while blocked restarts the block.
        timeEsperar[size_t(i)] = ahora + kBloqueo;
        return;
    }
    // A hand still reaching ignores presses until its timer puts it back to idle.
    if (mano != EstadosMano::idle) return;
    switch (estadoObjeto) {
        case EstadosObjeto::mostrado:
            mano = EstadosMano::coger;
            estadoObjeto = EstadosObjeto::cogido;
            // The index in the name keeps the hands' timers apart. The object stays in view for
            // these 0.2 s, though its coins are counted right away.
            InvokeNamed("Cogiendo" + std::to_string(i), [this, i] { Cogiendo(i); }, kTiempoCogiendo);
            CogerObjeto(i);
            break;
        case EstadosObjeto::cogido:
            // Somebody was faster.
            mano = EstadosMano::coger;
            // A miss costs no coins and no block, just 0.3 s with the arm out.
            InvokeNamed("FalloCoger" + std::to_string(i), [this, i] { arrayEstados[size_t(i)] = EstadosMano::idle; }, kTiempoFallo);
            break;
        case EstadosObjeto::oculto:
            // Too early.
            mano = EstadosMano::esperar;
            timeEsperar[size_t(i)] = ahora + kBloqueo;
            break;
    }
}

void G008_Coger::Cogiendo(int i) {
    PonerColorMano(i, true);
    InvokeNamed("Chivar" + std::to_string(i), [this, i] { PonerColorMano(i, false); }, kTiempoChivar);
    if (objetoGO) objetoGO->SetActive(false);
    SpawnObjeto();
    // SpawnObjeto leaves the state alone. Left at cogido, the next object would not be shown at
    // its time and presses would count as misses instead of blocks.
    estadoObjeto = EstadosObjeto::oculto;
    if (i >= 0 && i < int(arrayEstados.size())) arrayEstados[size_t(i)] = EstadosMano::idle;
}

void G008_Coger::CogerObjeto(int i) {
    const int tipo = indiceSprite;
    int monedas = Monedas(i) + kMonedas[size_t(tipo)];
    if (audioS) {
        audioS->clip = clips[tipo < 3 ? 0 : 1];
        audioS->Play();
    }
    // With 2 coins, a -3 object gives -1, which is stored as 0. Play stops at once, and FinJuego
    // follows 2 s later, after the final score is set below.
    if (monedas <= 0) {
        monedas = 0;
        jugando = false;
        Invoke(&G008_Coger::FinJuego, kEsperaFin);
    }
    FijarPuntos(i, float(monedas));
}

void G008_Coger::FinJuego() { Terminar(); }

}  // namespace N008_Coger
