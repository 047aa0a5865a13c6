/*
 * Plays a football game in which one button both turns and runs a figure. AlEmpezar gives the
 * players their goals, clears the scores and kicks off; after that ActualizarJuego moves humans by
 * their button and bots through IA_Update, with the same turn, start, run and stop steps. The ball
 * calls Gol and then SaqueDeCentro when it touches a goal. The table in transformacion links
 * players to goals and must be set before figures are placed or goals are credited, while sentidos
 * and avanzando hold each figure's turning direction and whether it runs.
 */
#include "games/sports/006_Futbol/G006_Futbol.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N006_Futbol {

namespace {
engine::Vector2 Plano(const engine::Vector3& v) { return {v.x, v.y}; }
}  // namespace

const Comun::FichaJuego& G006_Futbol::Ficha() const {
    // The Single bots depend on the level, so the record is made for this run.
    if (!ficha_) {
        const VariablesGlobales* globales = VariablesGlobales::instance.Get();
        // The clamp bounds the number of bots: level 1 gives one, level 5 gives two, and level 20
        // gives (20 - 1) / 4 + 1 = 5, which with one human fills the six goals.
        const int nivel = globales ? std::clamp(globales->nivelSingle, 1, 20) : 1;
        ficha_ = Comun::FichaJuego{
            .id = kJuegoID,
            .plazas = {.botsSingle = BotsSingle(nivel)},
            .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
            .puntuacionOculta = false,
            .contarPuntuacionTorneo = true,
            .finConQuedan = -1,
            .cuentaAtras = {.limite =
                                [](const VariablesGlobales& g) {
                                    return g.tipoJugar == TipoJugar::single ? kTiempoSingle : float(g.G006_TiempoJuego);
                                },
                            .ocultaEnSingle = 1,
                            .segundosContinuar = kTiempoContinuar},
        };
    }
    return *ficha_;
}

// Entry i is player i's goal; entries past the player count are only filler. Two players get goals
// 0 and 3, which the scene sets at 225 and 45 degrees, directly opposite each other.
std::array<int, G006_Futbol::kPorterias> G006_Futbol::Transformaciones(int numPorterias) {
    switch (numPorterias) {
        case 2: return {0, 3, 1, 2, 4, 5};
        case 3: return {0, 2, 3, 1, 4, 5};
        case 4: return {0, 2, 3, 5, 1, 4};
        case 5: return {0, 1, 2, 3, 5, 4};
        case 6: return {0, 1, 2, 3, 4, 5};
        default: return {};
    }
}

engine::GameObject* G006_Futbol::Porteria(int k) const {
    if (!porteriasGO || k < 0 || k >= porteriasGO->transform().childCount()) return nullptr;
    return &porteriasGO->transform().GetChild(k)->gameObject();
}

std::optional<int> G006_Futbol::DuenioPorteria(int porteria) const {
    // Only a shown goal has an owner: a one-player game leaves them all without one.
    const engine::GameObject* go = Porteria(porteria);
    // The visibility test must come before the search: with a count outside the table every entry
    // is 0, and goal 0 would otherwise seem to belong to player 0.
    if (!go || !go->activeSelf()) return std::nullopt;
    for (int n = 0; n < Total() && n < kPorterias; ++n)
        if (transformacion[size_t(n)] == porteria) return n;
    return std::nullopt;
}

void G006_Futbol::AlDespertar() {
    audioS = GetComponent<engine::AudioSource>();
    IA_velocidadBot = VelocidadBot(EsSingle(), plazas().nivel);
}

void G006_Futbol::ConfigurarTransformaciones(int numPorterias) {
    transformacion = Transformaciones(numPorterias);
    const VariablesGlobales& globales = Comun::Globales();
    // Unused goals are closed; a count outside the table leaves every goal closed.
    const bool tabla = numPorterias >= 2 && numPorterias <= kPorterias;
    // All goals are hidden first, then the used ones are coloured and shown, and only then do the
    // closing pieces take the opposite state. Setting the pieces earlier would read stale
    // visibility.
    for (int k = 0; k < kPorterias; ++k)
        if (engine::GameObject* go = Porteria(k)) go->SetActive(false);
    if (tabla)
        for (int i = 0; i < numPorterias; ++i)
            if (engine::GameObject* go = Porteria(transformacion[size_t(i)])) {
                if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->color = globales.ColorJugador(i);
                go->SetActive(true);
            }
    if (cierresGO)
        for (int k = 0; k < kPorterias && k < cierresGO->transform().childCount(); ++k) {
            const engine::GameObject* go = Porteria(k);
            cierresGO->transform().GetChild(k)->gameObject().SetActive(!go || !go->activeSelf());
        }
}

void G006_Futbol::AlEmpezar() {
    const int n = Total();
    sentidos.assign(size_t(n), 1);
    avanzando.assign(size_t(n), false);
    IA_arrayTiempos.assign(size_t(n), 0.f);
    // The kick-off at the end places each figure by its goal, so the table has to be filled before
    // it.
    ConfigurarTransformaciones(n);
    if (marcadoresJugadores) {
        marcadoresJugadores->PosicionarMarcadores(140, 30);
        marcadoresJugadores->ConfigurarMarcadores(n, Comun::Globales().coloresJugadores);
    }
    for (int i = 0; i < n; ++i) {
        FijarPuntos(i, 0);
        EscribirMarcador(i);
    }
    engine::Physics2D::velocityThreshold = 0;
    SaqueDeCentro();
}

void G006_Futbol::EscribirMarcador(int n) {
    if (marcadoresJugadores) marcadoresJugadores->CambiarTexto(n, std::to_string(Goles(n)));
}

void G006_Futbol::SaqueDeCentro() {
    if (pelotaGO)
        if (auto* rb = pelotaGO->GetComponent<engine::Rigidbody2D>()) {
            // Both velocities are cleared as well as the position, or the ball would leave the
            // centre with the motion it had when it scored.
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
            rb->SetPosition({0, 0});
        }
    ColocarJugadores();
}

void G006_Futbol::ColocarJugadores() {
    for (int i = 0; i < Total(); ++i) {
        engine::GameObject* figura = Jugador(i);
        const engine::GameObject* porteria = Porteria(transformacion[size_t(std::min(i, kPorterias - 1))]);
        if (!figura || !porteria) continue;
        // Normalizing keeps only the goal's direction from the centre. Goals stand 4.1 out, so at
        // distance 3 a figure starts 1.1 in front of its own. Its rotation, turning direction and
        // running state are left as they were.
        const engine::Vector2 sitio = engine::Vec2::Normalized(Plano(porteria->transform().position())) * kDistanciaSaque;
        figura->transform().SetPosition({sitio.x, sitio.y, 0});
    }
}

void G006_Futbol::Gol(int i) {
    const std::optional<int> duenio = DuenioPorteria(i);
    if (!duenio) return;
    if (audioS) audioS->Play();
    // The point goes to the player who let the goal in, which fits a ranking where the lowest
    // count comes first.
    SumarPuntos(*duenio, 1);
    EscribirMarcador(*duenio);
}

void G006_Futbol::Girar(int i) {
    engine::GameObject* figura = Jugador(i);
    if (!figura) return;
    // At 240 degrees a second a full turn takes 1.5 seconds, clockwise or not by the sign in
    // sentidos.
    figura->transform().Rotate({0, 0, 1}, velocidaGiro * float(sentidos[size_t(i)]) * engine::Time::deltaTime());
}

void G006_Futbol::Avanzar(int i, float rapidez) {
    engine::GameObject* figura = Jugador(i);
    if (!figura) return;
    engine::Transform& t = figura->transform();
    engine::Vector2 p = Plano(t.position()) + Plano(t.right()) * rapidez * engine::Time::deltaTime();
    // The field's edge holds the figure.
    if (engine::Vec2::Magnitude(p) > radioCampo) p = engine::Vec2::Normalized(p) * radioCampo;
    t.SetPosition({p.x, p.y, 0});
}

void G006_Futbol::Parar(int i) {
    avanzando[size_t(i)] = false;
    sentidos[size_t(i)] = -sentidos[size_t(i)];
}

void G006_Futbol::Arrancar(int i) { avanzando[size_t(i)] = true; }

void G006_Futbol::ActualizarJuego() {
    for (int i = 0; i < Total(); ++i) {
        if (EsBot(i)) {
            IA_Update(i);
            continue;
        }
        // The frame of a press only sets the running flag, and movement begins on the next one. On
        // release the figure stops, flips its direction and already turns the new way in the same
        // frame.
        if (!Pulsado(i)) {
            if (avanzando[size_t(i)]) Parar(i);
            Girar(i);
        } else if (avanzando[size_t(i)]) {
            Avanzar(i, velocidad);
        } else {
            Arrancar(i);
        }
    }
}

void G006_Futbol::IA_Update(int i) {
    engine::GameObject* figura = Jugador(i);
    if (!figura || !pelotaGO) return;
    const float ahora = engine::Time::time();
    // Between decisions, a tenth of a second apart, the bot goes on running or turning as last
    // decided, so its movement stays smooth.
    if (ahora <= IA_arrayTiempos[size_t(i)]) {
        if (avanzando[size_t(i)]) Avanzar(i, IA_velocidadBot);
        else Girar(i);
        return;
    }
    IA_arrayTiempos[size_t(i)] = ahora + 0.1f;
    const engine::Vector2 bot = Plano(figura->transform().position());
    const engine::Vector2 pelota = Plano(pelotaGO->transform().position());
    // The humans' goal the bot already stands most nearly behind the ball for.
    std::optional<engine::Vector2> meta;
    float mejor = std::numeric_limits<float>::infinity();
    for (int h = 0; h < plazas().humanos && h < kPorterias; ++h) {
        const engine::GameObject* porteria = Porteria(transformacion[size_t(h)]);
        if (!porteria) continue;
        const engine::Vector2 g = Plano(porteria->transform().position());
        // The angle is 0 when goal, ball and bot lie in line with the ball in the middle, so a
        // push sends it at the goal. With the goal at (0, 4), the ball at (0, 0) and the bot at
        // (0, -2), both vectors point down.
        const float angulo = engine::Vec2::Angle(pelota - g, bot - pelota);
        if (angulo < mejor) {
            mejor = angulo;
            meta = g;
        }
    }
    if (!meta) return;
    engine::Vector2 objetivo = pelota;
    // Within 15 degrees the bot runs straight at the ball. Otherwise it heads for a point half a
    // unit behind the ball as seen from the goal, and may swing that heading by 45 degrees so as
    // not to run into the ball on the way. With s = 20 it swings by -45, with s = -20 by +45, and
    // with s = 60 it goes direct.
    if (mejor >= 15) {
        objetivo = pelota + engine::Vec2::Normalized(pelota - *meta) * 0.5f;
        const float s = engine::Vec2::SignedAngle(objetivo - pelota, pelota - bot);
        // Every negative angle detours too, not only those within 40 degrees.
        if (s < 40) objetivo = bot + engine::Vec2::Rotate(objetivo - bot, -45.f * (s >= 0 ? 1.f : -1.f));
    }
    gizmoPosicionObjetivo = objetivo;
    const float a = engine::Vec2::SignedAngle(Plano(figura->transform().right()), objetivo - bot);
    // The bot turns the way its flag says, even if the other way is shorter, just as a human must.
    // A tenth of a second of turning is about 24 degrees, less than the 30-degree window, so it
    // does not normally skip past its target between decisions.
    if (std::fabs(a) >= 15) {
        if (avanzando[size_t(i)]) Parar(i);
        Girar(i);
    } else if (avanzando[size_t(i)]) {
        Avanzar(i, IA_velocidadBot);
    } else {
        Arrancar(i);
    }
}

void G006_Futbol::FinTiempo() {
    if (!EsSingle()) {
        Terminar();
        return;
    }
    // Won only by letting in strictly fewer than every bot.
    bool gana = true;
    // Player 0 is the human and the rest are bots. A tie loses: with 2 let in against bots on 3
    // and 2, the second bot makes gana false.
    for (int n = 1; n < Total(); ++n)
        if (Goles(n) <= Goles(0)) gana = false;
    FinSingle(!gana);
}

}  // namespace N006_Futbol
