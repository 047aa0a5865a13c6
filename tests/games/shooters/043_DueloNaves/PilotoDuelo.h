/*
 * Steers one ship by simulation. Rumbo is meant to be called once per frame, since it counts its
 * own calls to decide when to plan. On a planning call, Planear copies the ships, bullets and
 * power-ups into small plain structs, gathers candidate points and has Simular score each one with
 * both facings. The best point and facing stay in meta_ and cara_, which Rumbo turns into a stick
 * until the next plan. The simulation works on copies, so the real game changes only through the
 * stick returned. A game instance with ship 0 present must exist before the first call.
 */
#pragma once
// A pilot for player 0's stick that looks ahead: every few frames it tries a set of short plans (fly to a
// point and hold, facing one way), plays each forward for a second with the bullets in flight, the
// shots the bots are about to fire (their timers, faces and the height they climb to) and its own shots,
// and takes the plan that is hit least and hurts the weakest bots most, with power-ups on the way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/043_DueloNaves/Bala.h"
#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"
#include "games/shooters/043_DueloNaves/Mejoras.h"
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N043_DueloNaves {

class PilotoDuelo {
public:
    // The stick for this frame.
    engine::Vector2 Rumbo() {
        G043_DueloNaves& juego = *G043_DueloNaves::instance;
        // The counter is tested before it grows, so the very first call plans and the default
        // target is not flown to.
        if (cuenta_++ % kCadaFrames == 0) Planear(juego);
        const PlayerNaveDuelo& yo = *juego.Nave(0);
        const engine::Vector2 p = yo.transform().position2D();
        const engine::Vector2 falta = meta_ - p;
        const float d = engine::Vec2::Magnitude(falta);
        const float pasoFrame = kVelocidad / 60.f;
        // One frame covers 0.05 units at full stick, so the push is full from 0.2 units away and
        // shrinks nearer: 0.5 at 0.1 units. The floor of 0.12 keeps the ship creeping instead of
        // stalling. The distance is above zero on this branch, so dividing by it is defined.
        if (d > pasoFrame) return falta * (1.f / d) * std::clamp(d / (pasoFrame * 4), 0.12f, 1.f);
        // Arrived: a touch along x turns the ship when it faces the wrong way.
        if (yo.facingRight != (cara_ > 0)) return {0.12f * cara_, 0};
        return {0, 0};
    }

private:
    static constexpr int kCadaFrames = 2;
    static constexpr float kVelocidad = 3;
    static constexpr float kHorizonte = 1.1f;
    // Together with the horizon this makes 22 steps for each plan; a finer step raises the cost of
    // every candidate in proportion.
    static constexpr float kPaso = 1.f / 20;
    static constexpr float kRadioGolpe = 0.544f;

    // A ship inside the simulation. The next shot and the ends of shield, mode and dodge are
    // moments on the game clock, compared with the simulated time, while frecuencia is a length in
    // seconds. A shield end of -1 means no shield.
    struct NaveSim {
        engine::Vector2 p;
        engine::Vector2 boca;  // muzzle offset when facing right
        bool derecha = true;
        float proximoTiro = 0, frecuencia = 1;
        float finEscudo = -1;
        bool ataca = true;
        float finEstado = 0, distanciaAtaque = 4.5f, finEscape = 0;
        engine::Vector2 dirEscape{0, 0};
        float vida = 100;
        int numero = 0;
    };
    // A bullet inside the simulation: sentido is the sign of its way along x, and dueno is the
    // firing ship's number, 0 for the pilot's own.
    struct BalaSim {
        engine::Vector2 p;
        float sentido;
        int dueno;
    };
    struct MejoraSim {
        engine::Vector2 p, v;
        int tipo;
    };

    static float Signo(float v) { return v < 0 ? -1.f : 1.f; }

    static NaveSim Leer(const PlayerNaveDuelo& n) {
        NaveSim s;
        s.p = n.transform().position2D();
        s.derecha = n.facingRight;
        const engine::Transform* boca = n.transform().childCount() > 1 ? n.transform().GetChild(1) : nullptr;
        const engine::Vector2 off = boca ? boca->position2D() - s.p : engine::Vector2{0.3f, -0.33f};
        // The offset is read in world space and flips with the ship, so x is kept positive and
        // gets its sign again when a shot is simulated. An offset of -0.3 facing left is stored as
        // 0.3.
        s.boca = {std::fabs(off.x), off.y};
        s.proximoTiro = n.temporizadorBala;
        s.frecuencia = n.frecuenciaBala;
        s.finEscudo = n.escudoActivo ? n.temporizadorEscudo : -1;
        s.ataca = n.IA_estado == IA_Estados::atacando;
        s.finEstado = n.IA_temporizadorEstado;
        s.distanciaAtaque = n.IA_distanciaAtaque;
        s.finEscape = n.IA_temporizadorEscape;
        s.dirEscape = n.IA_dirEscape;
        s.vida = n.Vida();
        s.numero = n.numPlayer;
        return s;
    }

    // How much a power-up is worth to this ship now (weapons worse than its own are to be avoided).
    static float Valor(int tipo, int arma, bool escudo) {
        // A shield is worth 260 without one and 40 with one. Among weapons, type 2 for a ship
        // carrying 0 is worth 240, the same type 5, and a lower one -150.
        if (tipo == Mejoras::kEscudo) return escudo ? 40.f : 260.f;
        if (tipo > arma) return 120.f * float(tipo - arma);
        return tipo == arma ? 5.f : -150.f;
    }

    void Planear(G043_DueloNaves& juego) {
        const float ahora = engine::Time::time();
        yo_ = Leer(*juego.Nave(0));
        arma_ = juego.Nave(0)->balaActual;
        bots_.clear();
        for (int n = 1; n < juego.Total(); ++n)
            if (juego.EnJuego(n) && juego.Nave(n)) bots_.push_back(Leer(*juego.Nave(n)));
        balas_.clear();
        for (Bala* b : engine::Engine::FindObjectsOfType<Bala>()) {
            // Bullets that have already struck or are inactive can hit nothing more. The owner is
            // checked here because its number is read on the next line.
            if (b->impacto || !b->gameObject().activeInHierarchy() || !b->player) continue;
            balas_.push_back({b->transform().position2D(), float(b->sentido), b->player->numPlayer});
        }
        mejoras_.clear();
        for (Mejoras* m : engine::Engine::FindObjectsOfType<Mejoras>())
            if (!m->gameObject().isPendingDestroy())
                mejoras_.push_back({m->transform().position2D(), m->direccion * m->velocidadMejoras, m->tipoMejora});
        // The bots' speed by level: 0.33 units a second at level 1 and 0.9 at level 20.
        velocidadBot_ = 3 * (0.1f + 0.01f * float(Comun::Globales().nivelSingle));
        izq_ = juego.bordeIzquierdo + 0.3f;
        der_ = juego.bordeDerecho - 0.3f;

        std::vector<engine::Vector2> metas;
        const engine::Vector2 p = yo_.p;
        // Heights in the ship's own column. The limit just above 3.5 keeps the top height in the
        // list.
        for (float y = -3.5f; y <= 3.51f; y += 0.25f) metas.push_back({p.x, y});
        for (float dx : {-2.5f, 2.5f})
            for (float y = -3.5f; y <= 3.51f; y += 0.5f) metas.push_back({std::clamp(p.x + dx, izq_, der_), y});
        for (const NaveSim& b : bots_)
            for (float lado : {-1.f, 1.f}) {
                // Close beside the bot, at the height where the pilot's muzzle, not its middle, is
                // level with it: with a muzzle 0.33 below, a bot at 1 gives a target of 1.33.
                metas.push_back({std::clamp(b.p.x + lado * 1.2f, izq_, der_), std::clamp(b.p.y - yo_.boca.y, -3.5f, 3.5f)});
                metas.push_back({std::clamp(b.p.x + lado * 4.f, izq_, der_), std::clamp(b.p.y + 0.5f, -3.5f, 3.5f)});
            }
        for (const MejoraSim& m : mejoras_) {
            if (Valor(m.tipo, arma_, yo_.finEscudo > ahora) <= 0) continue;
            // Looks for the earliest moment the ship can be where the power-up will have drifted.
            // One 6 units away and coming at 0.8 is still too far at 1.5 seconds (4.8 against 4.5)
            // but within reach at 1.6 (4.72 against 4.8).
            for (float t = 0.1f; t < 6; t += 0.1f) {
                const engine::Vector2 q = m.p + m.v * t;
                if (engine::Vec2::Distance(q, p) <= kVelocidad * t) {
                    if (std::fabs(q.y) < 4.2f && q.x > izq_ - 0.7f && q.x < der_ + 0.7f)
                        metas.push_back({std::clamp(q.x, izq_, der_), std::clamp(q.y, -3.5f, 3.5f)});
                    // Only the first meeting point is considered, even when it was rejected for
                    // lying outside the area.
                    break;
                }
            }
        }
        float mejor = -1e30f;
        for (const engine::Vector2& m : metas)
            for (float cara : {-1.f, 1.f}) {
                const float v = Simular(m, cara, ahora);
                // Scores are often negative, hence the very low start. On a tie the earlier
                // candidate stays.
                if (v > mejor) {
                    mejor = v;
                    meta_ = m;
                    cara_ = cara;
                }
            }
    }

    // The worth of flying to a point and holding there facing one way, over the next second.
    float Simular(engine::Vector2 meta, float cara, float ahora) const {
        // Each plan must start from the same snapshot, so everything it moves or removes is
        // copied.
        NaveSim yo = yo_;
        std::vector<NaveSim> bots = bots_;
        std::vector<BalaSim> balas = balas_;
        std::vector<MejoraSim> mejoras = mejoras_;
        int arma = arma_;
        float valor = 0;
        for (float t = kPaso; t <= kHorizonte + 1e-4f; t += kPaso) {
            const float ya = ahora + t;
            // Later steps are less certain and count less: the weight is 1 up to 0.55 seconds, 0.7
            // at 0.825 and 0.4 at the horizon.
            const float peso = t < 0.55f ? 1.f : 1.f - 0.6f * (t - 0.55f) / (kHorizonte - 0.55f);
            const bool escudo = yo.finEscudo > ya;
            // Player 0 flies to the point, turning with its way along x and then to the chosen side.
            const engine::Vector2 falta = meta - yo.p;
            const float d = engine::Vec2::Magnitude(falta);
            if (d > 1e-3f) {
                // At most 0.15 units a step, and never past the target, so the ship settles there
                // and takes the chosen facing.
                const float paso = std::min(d, kVelocidad * kPaso);
                yo.p = yo.p + falta * (paso / d);
                if (std::fabs(falta.x) > 1e-3f) yo.derecha = falta.x > 0;
            } else {
                yo.derecha = cara > 0;
            }
            // The bots: climb to his height, close in, or keep a dodge.
            for (NaveSim& b : bots) {
                // Modes alternate with fixed lengths, 2.1 seconds attacking and 0.7 otherwise, so
                // that plans compared with each other meet the same bots.
                if (ya > b.finEstado) {
                    b.ataca = !b.ataca;
                    b.finEstado = ya + (b.ataca ? 2.1f : 0.7f);
                }
                const engine::Vector2 v = yo.p - b.p;
                // Against a shielded pilot the simulated bots neither move nor turn, though they
                // still fire below.
                if (escudo) {
                } else if (b.ataca) {
                    if (engine::Vec2::Magnitude(v) > b.distanciaAtaque) {
                        b.p = b.p + engine::Vec2::Normalized(v) * (velocidadBot_ * kPaso);
                    } else if (std::fabs(v.y) > 0.05f) {
                        b.p.y += Signo(v.y) * std::min(velocidadBot_ * kPaso, std::fabs(v.y));
                    }
                    b.derecha = v.x >= 0;
                } else if (ya <= b.finEscape) {
                    b.p = b.p + b.dirEscape * (velocidadBot_ * kPaso);
                }
                b.p.y = std::clamp(b.p.y, -3.5f, 3.5f);
                if (ya > b.proximoTiro) {
                    balas.push_back({b.p + engine::Vector2{b.derecha ? b.boca.x : -b.boca.x, b.boca.y}, b.derecha ? 1.f : -1.f,
                                     b.numero});
                    b.proximoTiro = ya + 1.2f * b.frecuencia + 0.45f;
                }
            }
            if (ya > yo.proximoTiro) {
                balas.push_back({yo.p + engine::Vector2{yo.derecha ? yo.boca.x : -yo.boca.x, yo.boca.y}, yo.derecha ? 1.f : -1.f, 0});
                yo.proximoTiro = ya + yo.frecuencia;
            }
            // The bullets, each up to the first ship it meets.
            for (size_t k = 0; k < balas.size();) {
                BalaSim& b = balas[k];
                const engine::Vector2 desde = b.p;
                // Bullets fly at 6 units a second, 0.3 a step.
                b.p.x += 6 * b.sentido * kPaso;
                bool fuera = b.p.x > der_ + 4 || b.p.x < izq_ - 4;
                float primero = 1e9f;
                // -2 means nobody was hit, -1 the pilot, and zero or more an index into bots.
                int quien = -2;
                // Tests the whole stretch flown in this step, widened by the radius, so a ship
                // between two positions is not skipped. Flying from 0 to 0.3 with radius 0.544
                // reaches a ship at 0.8. Among several, the one nearest the start takes the hit.
                const auto probar = [&](engine::Vector2 c, int idx, float radio) {
                    if (std::fabs(c.y - b.p.y) >= radio) return;
                    const float lo = std::min(desde.x, b.p.x) - radio, hi = std::max(desde.x, b.p.x) + radio;
                    if (c.x < lo || c.x > hi) return;
                    const float entra = std::fabs(c.x - desde.x);
                    if (entra < primero) {
                        primero = entra;
                        quien = idx;
                    }
                };
                // The radii lean to the cautious side: a little larger for hits on the pilot, a
                // little smaller for its own shots.
                if (b.dueno != 0) probar(yo.p, -1, kRadioGolpe + 0.12f);
                for (size_t i = 0; i < bots.size(); ++i)
                    if (bots[i].numero != b.dueno) probar(bots[i].p, int(i), b.dueno == 0 ? kRadioGolpe - 0.06f : kRadioGolpe);
                if (quien == -1) {
                    // Even at the last step, with weight 0.4, this costs 400, more than the 140
                    // earned by hitting a bot with 10 life left.
                    if (!escudo) valor -= 1000 * peso;
                    fuera = true;
                } else if (quien >= 0) {
                    NaveSim& hit = bots[size_t(quien)];
                    // A bot's bullet that meets another bot is spent without any score. The
                    // pilot's hit on a bot with full life is worth 50 before weighting, and 140
                    // when 10 is left.
                    if (b.dueno == 0 && hit.finEscudo < ya) {
                        // The weakest first: a hit is worth more the less life is left.
                        valor += (40 + (110 - hit.vida)) * peso * (hit.ataca ? 1.f : 0.6f);
                        hit.vida -= 10;
                    }
                    fuera = true;
                }
                if (fuera) {
                    // The last bullet takes the freed place, so k stays put and that one is
                    // examined next.
                    balas[k] = balas.back();
                    balas.pop_back();
                } else {
                    ++k;
                }
            }
            for (size_t k = 0; k < mejoras.size();) {
                mejoras[k].p = mejoras[k].p + mejoras[k].v * kPaso;
                if (engine::Vec2::Distance(mejoras[k].p, yo.p) < 0.8f) {
                    valor += Valor(mejoras[k].tipo, arma, escudo) * peso;
                    // The weapon changes inside the plan, so a later power-up is judged against
                    // the new one.
                    if (mejoras[k].tipo < Mejoras::kEscudo) arma = mejoras[k].tipo;
                    mejoras[k] = mejoras.back();
                    mejoras.pop_back();
                } else {
                    ++k;
                }
            }
        }
        // Bots behind its back can shoot it while it cannot answer; the bots' row keeps in front.
        for (const NaveSim& b : bots) {
            // True when the side the bot is on and the side the ship faces differ.
            const bool detras = (b.p.x > yo.p.x) != yo.derecha;
            if (detras) valor -= 15;
            const float d = engine::Vec2::Distance(b.p, yo.p);
            // Crowding costs 30 at a distance of 1.2. It is waived only when the shield lasts past
            // the whole horizon.
            if (d < 2.2f && yo.finEscudo < ahora + kHorizonte) valor -= (2.2f - d) * 30;
        }
        // A small price for distance, so among nearly equal plans the shorter flight wins.
        valor -= 4 * engine::Vec2::Distance(meta, yo_.p);
        return valor;
    }

    int cuenta_ = 0;
    NaveSim yo_;
    int arma_ = 0;
    std::vector<NaveSim> bots_;
    std::vector<BalaSim> balas_;
    std::vector<MejoraSim> mejoras_;
    float velocidadBot_ = 0.3f, izq_ = -15, der_ = 15;
    engine::Vector2 meta_{0, 0};
    float cara_ = 1;
};

}  // namespace N043_DueloNaves
