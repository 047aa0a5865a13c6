/*
 * Runs the match as a chain of target cycles. AlEmpezar sets up the display, places the planes and
 * starts the first cycle; ActivarPath shows a route and its target; ObjetivoAlcanzado handles the
 * first missile to arrive, hides both and schedules the next ActivarPath. The target's active flag
 * is the lock of a cycle: a hit counts only while it is set. AlDespertar has to size the player
 * list before PrepararJugador fills it, and speedObjetivo carries over from cycle to cycle.
 */
#include "games/sports/026_PathBezier/G026_PathBezier.h"

#include <cmath>
#include <string>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/026_PathBezier/PathFollower.h"
#include "games/sports/026_PathBezier/PlayerBezier.h"
#include "games/sports/026_PathBezier/Puntos.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BezierPath.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace N026_PathBezier {

const Comun::FichaJuego& G026_PathBezier::Ficha() const {
    // Static, because a reference to it is returned. The integer division gives 0 bots at level 5,
    // 1 at level 6 and 2 at level 11.
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Single: a bot more every five levels, from none at levels 1 to 5.
        .plazas = {.botsSinglePorNivel = [](int nivel) { return (nivel - 1) / 5; }},
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        // Single: 120 s and the bottom display hidden.
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) {
                            return g.tipoJugar == TipoJugar::single ? 120.f : float(g.G026_TiempoJuego);
                        },
                        .ocultaEnSingle = 0,
                        // Single: the clock beat him; a continue gives sixty seconds more.
                        .pierdeEnSingle = true,
                        .segundosContinuar = 60},
    };
    return ficha;
}

int G026_PathBezier::AciertosDeNivel(int nivel) {
    static constexpr int kTabla[5] = {9, 5, 6, 7, 8};
    // Level 5 reads 9 and level 6 reads 5. The added 5 keeps the index in range for a negative
    // level, whose remainder is negative in C++: -1 gives 4.
    return kTabla[((nivel % 5) + 5) % 5];
}

void G026_PathBezier::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    arrayJugadores.assign(size_t(Total()), nullptr);
    if (EsSingle()) {
        const int nivel = plazas().nivel;
        single_Totales = AciertosDeNivel(nivel);
        single_Actuales = 0;
        // Level 1 starts at 1 and level 11 at 2; ActivarPath adds to it after each target.
        speedObjetivo = 1 + 0.1f * float(nivel - 1);
    }
    // Done before the planes are dealt by seat, so a seat is not tied to one shape.
    Utilidades::Shuffle<engine::Sprite>::ShuffleArray(aviones);
}

PlayerBezier* G026_PathBezier::Avion(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

engine::BezierPath* G026_PathBezier::RutaActual() const { return rutaActual_.Get(); }

bool G026_PathBezier::ObjetivoVisible() const { return objetivoGO && objetivoGO->activeSelf(); }

void G026_PathBezier::PrepararJugador(int n, engine::GameObject& go) {
    auto* avion = go.GetComponent<PlayerBezier>();
    if (!avion) return;
    avion->numPlayer = n;
    avion->bot = !EsHumano(n);
    avion->pilotadoPorBot = EsBot(n);
    if (engine::Transform* hijo = go.transform().GetChild(0); hijo && !aviones.empty())
        if (auto* dibujo = hijo->gameObject().GetComponent<engine::SpriteRenderer>())
            dibujo->sprite = aviones[size_t(n) % aviones.size()];
    arrayJugadores[size_t(n)] = avion;
}

void G026_PathBezier::ColocarJugadores() {
    const int n = Total();
    // Angles run clockwise from straight up, since x takes the sine and y the cosine: 275 puts
    // seat 0 at about (-3.61, 0.32), on the left.
    float a = 275;
    for (int k = 0; k < n; ++k) {
        if (engine::GameObject* go = Jugador(k)) {
            const float rad = a * engine::Mathf::Deg2Rad;
            go->transform().SetPosition({3.62f * std::sin(rad), 3.62f * std::cos(rad), 0});
        }
        // Outside the if, so a seat without an object keeps its gap. Four seats go anticlockwise:
        // left, bottom, right, top.
        a -= 360.f / float(n);
    }
}

void G026_PathBezier::AlEmpezar() {
    if (EsSingle()) {
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarSingle();
    } else {
        if (panelSingle) panelSingle->SetActive(false);
        if (marcadores) {
            // Configured before the zeros below, which are written on these boards.
            marcadores->ConfigurarMarcadores(Total(), Comun::Globales().coloresJugadores);
            marcadores->PosicionarMarcadores(140, 30);
        }
        for (int n = 0; n < Total(); ++n) {
            FijarPuntos(n, 0);
            MostrarAciertos(n);
        }
    }
    ColocarJugadores();
    ActivarPath();
}

void G026_PathBezier::MostrarAciertos(int n) {
    // FijarPuntos writes a person's board; a bot's board is written here.
    if (marcadores && !EsHumano(n)) marcadores->CambiarTexto(n, std::to_string(Aciertos(n)));
}

void G026_PathBezier::MostrarSingle() {
    if (panelSingle) panelSingle->SetActive(true);
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(single_Actuales) + " / " + std::to_string(single_Totales);
}

void G026_PathBezier::ActivarPath() {
    const int rutas = rutasGO ? rutasGO->transform().childCount() : 0;
    if (rutas == 0 || !objetivoGO || !puntosGO) return;
    const int elegida = engine::Random::Range(0, rutas);
    for (int k = 0; k < rutas; ++k) rutasGO->transform().GetChild(k)->gameObject().SetActive(k == elegida);
    engine::Transform& ruta = *rutasGO->transform().GetChild(elegida);
    // On top of the turns it had before.
    ruta.Rotate({0, 0, engine::Random::Range(0.f, 360.f)});
    rutaActual_ = ruta.gameObject().GetComponent<engine::BezierPath>();
    // The route is already turned here, so dots and target follow the same line.
    if (auto* puntos = puntosGO->GetComponent<N026_PathBezier::Puntos>()) {
        puntos->ruta = rutaActual_;
        puntos->MostrarPath();
    }
    if (auto* seguidor = objetivoGO->GetComponent<PathFollower>()) {
        seguidor->ruta = rutaActual_;
        seguidor->RandomDistancia();
        seguidor->CambiarSkin();
        seguidor->speed = speedObjetivo;
    }
    // Switched on after its setup: from here a missile can score.
    objetivoGO->SetActive(true);
    puntosGO->SetActive(true);
    // Raised after use: outside Single the targets run at 1, 1.2, 1.4 and so on.
    speedObjetivo += 0.2f;
}

void G026_PathBezier::ObjetivoAlcanzado(int numPlayer, float x, float y) {
    // Hit already this cycle: a second missile finds it gone.
    if (!jugando || !ObjetivoVisible()) return;
    // A bot's hit in Single enters neither branch: it only takes the target away.
    if (!EsSingle()) {
        SumarPuntos(numPlayer, 1);
        MostrarAciertos(numPlayer);
    } else if (numPlayer == 0) {
        single_Actuales++;
        MostrarSingle();
        // The method goes on after the end, so the winning hit still gets its explosion and "+1".
        if (single_Actuales >= single_Totales) FinSingle(false);
    }
    if (sonidoExplosion) sonidoExplosion->Play();
    if (explosionGO) {
        explosionGO->transform().SetPosition({x, y, 0});
        explosionGO->SetActive(true);
    }
    // A hit at x 1.5 puts the "+1" at -0.5, and one at -1 puts it at 1.
    if (mas1GO) {
        // Beside the hit, toward the middle.
        mas1GO->transform().SetPosition({x > 0 ? x - 2 : x + 2, y, 0});
        if (auto* dibujo = mas1GO->GetComponent<engine::SpriteRenderer>()) dibujo->color = Comun::Globales().ColorJugador(numPlayer);
        mas1GO->SetActive(true);
    }
    OcultarPath();
    // The delays keep this order: the effects go off at 2 and 2.5 s, before the new target at 2.7
    // s can bring another hit, so no timer of one hit cuts short the effects of the next.
    Invoke(&G026_PathBezier::DesactivarExplosion, 2);
    Invoke(&G026_PathBezier::DesactivarMas1, 2.5f);
    Invoke(&G026_PathBezier::ActivarPath, 2.7f);
}

void G026_PathBezier::OcultarPath() {
    if (objetivoGO) objetivoGO->SetActive(false);
    if (puntosGO)
        if (auto* puntos = puntosGO->GetComponent<N026_PathBezier::Puntos>()) puntos->OcultarPath();
}

void G026_PathBezier::DesactivarExplosion() {
    if (explosionGO) explosionGO->SetActive(false);
}

void G026_PathBezier::DesactivarMas1() {
    if (mas1GO) mas1GO->SetActive(false);
}

}  // namespace N026_PathBezier
