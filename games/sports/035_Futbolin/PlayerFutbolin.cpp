/*
 * Moves the rods of one table-football player, from his button in Update or from the bot in
 * FixedUpdate; EsBot decides which of the two acts. Both paths end in MoverMandos, which takes its
 * direction from sentido, so the bot sets sentido before each move. The bot gathers its figures
 * and level values once. After that IA_Paso makes a decision whenever the reaction period has
 * passed, and in the steps between repeats the last direction held in IA_subiendo and IA_bajando.
 */
#include "games/sports/035_Futbolin/PlayerFutbolin.h"

#include <cmath>
#include <limits>
#include <string>

#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "games/sports/035_Futbolin/Mando.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N035_Futbolin {

namespace {
G035_Futbolin* Juego() { return G035_Futbolin::instance.Get(); }
}  // namespace

// Outside single play the level is ignored. In it, each level shortens the period by 0.01, adds
// 0.12 to the speed and takes 1 off the error: level 1 gives 0.4, 1 and 29; level 11 gives 0.3,
// 2.2 and 19.
NivelBot PlayerFutbolin::NivelDe(bool single, int nivel) {
    if (!single) return {0.5f, 1.f, 20};
    const float l = float(nivel - 1);
    return {0.4f - 0.01f * l, 1.f + 0.12f * l, 30 - nivel};
}

// Rods are found by their child position under mandosGO, which is what the numbers in mandosPlayer
// mean. A number out of range gives null, and both callers skip it.
Mando* PlayerFutbolin::MandoDe(int numero) const {
    const G035_Futbolin* juego = Juego();
    if (!juego || !juego->mandosGO) return nullptr;
    const engine::Transform& mandos = juego->mandosGO->transform();
    if (numero < 0 || numero >= mandos.childCount()) return nullptr;
    return mandos.GetChild(numero)->gameObject().GetComponent<Mando>();
}

void PlayerFutbolin::MoverMandos(float velocidad) {
    const G035_Futbolin* juego = Juego();
    const float limite = juego ? juego->limiteY : 2.8f;
    // To cover an exact distance d in one physics step, a caller passes d / fixedDeltaTime.
    const float paso = velocidad <= 0 ? velocidadMando * engine::Time::deltaTime() : engine::Time::fixedDeltaTime() * velocidad;
    for (int numero : mandosPlayer) {
        Mando* mando = MandoDe(numero);
        if (!mando) continue;
        engine::Transform& t = mando->transform();
        engine::Vector3 p = t.position();
        p.y += paso * float(sentido);
        // The move is written before the edges are measured, so the overshoot is that of the new
        // place: with a limit of 2.8 and a top at 2.9, p.y goes back by 0.1.
        t.SetPosition(p);
        // Held back only in the way it moves.
        if (sentido > 0 && mando->YArriba() > limite) p.y -= mando->YArriba() - limite;
        else if (sentido <= 0 && mando->YAbajo() < -limite) p.y += -limite - mando->YAbajo();
        t.SetPosition(p);
    }
}

void PlayerFutbolin::Update() {
    const G035_Futbolin* juego = Juego();
    if (!juego || !juego->jugando || juego->EsBot(numPlayer)) return;
    if (juego->Pulsado(numPlayer)) {
        MoverMandos(0);
        pulsado = true;
    } else if (pulsado) {
        // Clearing pulsado makes the turn happen once per release; otherwise sentido would flip in
        // every idle frame.
        pulsado = false;
        sentido = -sentido;
    }
}

void PlayerFutbolin::IA_Preparar() {
    IA_preparado = true;
    const G035_Futbolin* juego = Juego();
    IA_futbolistas.clear();
    for (int numero : mandosPlayer)
        if (Mando* mando = MandoDe(numero); mando && mando->futbolistasGO)
            for (engine::Transform* figura : mando->futbolistasGO->transform().children()) IA_futbolistas.push_back(&figura->gameObject());
    const NivelBot nivel = NivelDe(juego && juego->EsSingle(), juego ? juego->plazas().nivel : 1);
    IA_frecuenciaReaccion = nivel.frecuenciaReaccion;
    // Replaces whatever speed the seat had, so from here MoverMandos(0) moves at the bot's speed.
    velocidadMando = nivel.velocidadMando;
    IA_porcentajeError = nivel.porcentajeError;
    engine::Log::Message("IA: velocidadMando=" + std::to_string(velocidadMando) + " IA_frecuenciaReaccion=" +
                         std::to_string(IA_frecuenciaReaccion) + " IA_porcenajeError=" + std::to_string(IA_porcentajeError));
}

void PlayerFutbolin::FixedUpdate() {
    const G035_Futbolin* juego = Juego();
    if (!juego || !juego->EsBot(numPlayer)) return;
    if (!IA_preparado) IA_Preparar();
    if (!juego->jugando || !juego->balonEnJuego) return;
    IA_Paso();
}

void PlayerFutbolin::IA_Paso() {
    const float ahora = engine::Time::time();
    if (ahora > IA_temporizadorReaccion) {
        IA_temporizadorReaccion = ahora + IA_frecuenciaReaccion;
        const int r = engine::Random::Range(1, 101);
        // With an error of 20, a roll of 21 or more tracks the ball and a roll of 20 or less picks
        // one of the random choices below.
        if (IA_porcentajeError < r) {
            IA_MoverMandos();
            return;
        }
        switch (engine::Random::Range(0, 3)) {
            case 0:
                sentido = 1;
                IA_subiendo = true;
                IA_bajando = false;
                MoverMandos(0);
                break;
            case 1:
                sentido = -1;
                IA_bajando = true;
                IA_subiendo = false;
                MoverMandos(0);
                break;
            default:
                // With both flags off the rods stand still until the next decision.
                IA_subiendo = IA_bajando = false;
                break;
        }
        return;
    }
    // Between decisions the ball is not looked at; the last direction is simply carried on.
    if (IA_bajando) {
        sentido = -1;
        MoverMandos(0);
    } else if (IA_subiendo) {
        sentido = 1;
        MoverMandos(0);
    }
}

void PlayerFutbolin::IA_MoverMandos() {
    const G035_Futbolin* juego = Juego();
    if (!juego || !juego->pelotaGO) return;
    const engine::Vector3 pelota = juego->pelotaGO->transform().position();
    engine::GameObject* cercano = nullptr;
    float mejor = std::numeric_limits<float>::infinity();
    for (const auto& ref : IA_futbolistas) {
        engine::GameObject* figura = ref.Get();
        if (!figura) continue;
        const engine::Vector3 p = figura->transform().position();
        // The distance counts x as well as y, although rods move in y alone, so the figure chosen
        // is the one truly nearest and its y then steers every rod.
        const float d = engine::Vec2::Distance({p.x, p.y}, {pelota.x, pelota.y});
        if (d < mejor) {
            mejor = d;
            cercano = figura;
        }
    }
    if (!cercano) return;
    const engine::Vector3 p = cercano->transform().position();
    IA_Algoritmo2(p.x, p.y);
}

void PlayerFutbolin::IA_Algoritmo2(float /*x*/, float y) {
    const G035_Futbolin* juego = Juego();
    if (!juego || !juego->pelotaGO) return;
    const float b = juego->pelotaGO->transform().position().y;
    const float paso = engine::Time::fixedDeltaTime();
    const float s = velocidadMando * paso;
    const bool abajo = y > b;
    if (std::fabs(y - b) < s) {
        // A gap of 0 would reach MoverMandos as speed 0, which it takes as full velocidadMando, so
        // the step ends here with the direction flags unchanged.
        if (y == b) return;
        sentido = abajo ? -1 : 1;
        IA_bajando = abajo;
        IA_subiendo = !abajo;
        // Exactly level with the ball this step.
        MoverMandos(std::fabs(y - b) / paso);
        return;
    }
    sentido = abajo ? -1 : 1;
    IA_bajando = abajo;
    IA_subiendo = !abajo;
    MoverMandos(0);
}

}  // namespace N035_Futbolin
