#pragma once
// A careful player of the bouncing-ball race, for tests. Each frame it reads what lies ahead of a ball
// on its own side: obstacles, a cactus where it will stand once sprung, a spinning bar's whole sweep,
// bullets where they will be (those in flight and the gunners' next shots), the ground with its pits
// and steps, and the speed pads. When rolling on would meet something, it tries every moment for a
// jump (and for a second one in the air) on a model of the ball's flight, and taps when jumping now
// leaves the most room.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "games/common/Bala.h"
#include "games/common/Cactus.h"
#include "games/common/Obstaculo.h"
#include "games/common/Pistolero.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"
#include "games/section_runners/041_BolaSaltarina/TramosG041.h"
#include "games/section_runners/041_BolaSaltarina/Turbo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N041_BolaSaltarina {

class PilotoBola {
public:
    // What one side's balls meet, read once a frame: blocks of ground, deadly boxes, the spinning
    // bars' sweeps and the pads as circles, bullets with where and when they fly.
    struct Caja {
        float x0, x1, v0, v1;
    };
    struct Disco {
        float x, v, r;
    };
    struct BalaPrevista {
        float x, v, r, velocidad, desde;  // appears `desde` seconds from now
    };
    struct Pista {
        std::vector<Caja> suelos, peligros;
        std::vector<Disco> aspas, lanzadores;
        std::vector<BalaPrevista> balas;
    };

    // Whether the ball should be tapped this frame, on its side's track.
    static bool Saltar(const PlayerBola& bola, const Pista& lado) {
        if (bola.finJuego || bola.turbo || bola.deboSaltar || bola.saltos >= PlayerBola::kSaltosMaximos) return false;
        const Estado ahora = EstadoDe(bola);
        const Pista pista = Cerca(lado, ahora.x - 3, ahora.x + 14);
        if (bola.grounded) {
            // Rolling on is fine while nothing is met before a jump could still be started.
            int choque = kPasos;
            if (Volar(pista, ahora, {}, true, &choque) >= kHolgura || choque > kEsperaMaxima + 30) return false;
        }
        // The options: no jump (in the air only), or a jump at each coming step, with or without a
        // second one later in the flight; with none that lives, it waits.
        const float nada = bola.grounded ? Puntuar(-1, false, 0) : Puntuar(Volar(pista, ahora, {}, false), false, kPasos);
        // Jumping now must beat every later single jump, and when no single jump leaves room enough,
        // every plan of two.
        const float sencilloAhora = Puntuar(Volar(pista, ahora, {0}, false), false, 0);
        float mejorSencillo = sencilloAhora;
        for (int t1 = 1; t1 <= kEsperaMaxima; ++t1) {
            const float luego = Puntuar(Volar(pista, ahora, {t1}, false), false, t1);
            if (luego > sencilloAhora && luego >= kHolgura) return false;
            mejorSencillo = std::max(mejorSencillo, luego);
        }
        if (mejorSencillo >= kHolgura || bola.saltos > 0) return sencilloAhora >= mejorSencillo && sencilloAhora > nada;
        const auto doble = [&](int t1) {
            float mejor = Puntuar(-1, true, t1);
            for (int t2 = t1 + 8; t2 <= t1 + 28; t2 += 2) mejor = std::max(mejor, Puntuar(Volar(pista, ahora, {t1, t2}, false), true, t1));
            return mejor;
        };
        const float ahoraMejor = std::max(sencilloAhora, doble(0));
        if (ahoraMejor <= nada || ahoraMejor < mejorSencillo) return false;
        for (int t1 = 1; t1 <= kEsperaMaxima; ++t1)
            if (doble(t1) > ahoraMejor) return false;
        return true;
    }

private:
    // Model of the ball, in the heights of its own side (up from its surface): the physics step, the
    // rolling speed (the cap plus one step of push), the jump's change of speed and gravity.
    static constexpr float kPaso = 0.02f;
    static constexpr int kPasos = 90;
    static constexpr int kEsperaMaxima = 40;
    static constexpr float kHolgura = 0.1f;
    static constexpr float kRadio = 0.5f;

    struct Estado {
        float x, h, vy;
        int saltos;
        float avance, impulso, gravedad;
    };

    static float Altura(int signo, float y) { return signo > 0 ? y + TramosG041::kSuperficie : TramosG041::kSuperficie - y; }
    static Caja CajaDe(int signo, const engine::Bounds& b) {
        const float a = Altura(signo, b.min().y), z = Altura(signo, b.max().y);
        return {b.min().x, b.max().x, std::min(a, z), std::max(a, z)};
    }
    static bool Lado(int signo, float y) { return y * float(signo) < 0; }

    static Estado EstadoDe(const PlayerBola& bola) {
        const engine::Rigidbody2D& rb = *bola.rb;
        const engine::Vector2 p = bola.transform().position2D();
        const float masa = rb.mass();
        return {p.x,
                Altura(bola.signo, p.y) - kRadio,
                rb.velocity().y * float(bola.signo),
                bola.saltos,
                PlayerBola::kVelocidadMaxima + PlayerBola::kFuerzaAvance * kPaso / masa,
                PlayerBola::kFuerzaSalto * kPaso / masa,
                std::fabs(engine::Physics2D::gravity.y * rb.gravityScale())};
    }

public:
    // The track of the side whose balls have this sign (+1 the floor, -1 the ceiling).
    static Pista Leer(int signo) { return LeerLado(signo); }

private:
    // What of the track lies between x0 and x1; bullets by where they are when they fly by.
    static Pista Cerca(const Pista& todo, float x0, float x1) {
        Pista cerca;
        const auto dentro = [&](float a, float b) { return b >= x0 && a <= x1; };
        for (const Caja& c : todo.suelos)
            if (dentro(c.x0, c.x1)) cerca.suelos.push_back(c);
        for (const Caja& c : todo.peligros)
            if (dentro(c.x0, c.x1)) cerca.peligros.push_back(c);
        for (const Disco& d : todo.aspas)
            if (dentro(d.x - d.r, d.x + d.r)) cerca.aspas.push_back(d);
        for (const Disco& d : todo.lanzadores)
            if (dentro(d.x - d.r, d.x + d.r)) cerca.lanzadores.push_back(d);
        for (const BalaPrevista& b : todo.balas)
            if (dentro(b.x - b.velocidad * 3, b.x + 1)) cerca.balas.push_back(b);
        return cerca;
    }

    static Pista LeerLado(int signo) {
        Pista pista;
        const int capaSuelo = engine::Layers::NameToLayer(signo > 0 ? TramosG041::kCapaSuelo : TramosG041::kCapaTecho);
        float radioBala = 0.25f, velocidadBala = 2;
        for (engine::Collider2D* c : engine::Engine::FindObjectsOfType<engine::Collider2D>()) {
            if (!c->enabled() || !c->gameObject().activeInHierarchy()) continue;
            engine::GameObject& go = c->gameObject();
            const engine::Bounds b = c->bounds();
            if (!Lado(signo, b.center.y)) continue;
            if (go.layer == capaSuelo && !c->isTrigger()) {
                pista.suelos.push_back(CajaDe(signo, b));
            } else if (go.GetComponent<Turbo>()) {
                const float r = static_cast<engine::CircleCollider2D*>(c)->radius();
                pista.lanzadores.push_back({b.center.x, Altura(signo, b.center.y), r});
            } else if (go.CompareTag(PlayerBola::kTagObstaculo)) {
                if (const Comun::Bala* bala = go.GetComponent<Comun::Bala>()) {
                    radioBala = std::max(b.size().x, b.size().y) / 2;
                    velocidadBala = bala->velocidad;
                    pista.balas.push_back({b.center.x, Altura(signo, b.center.y), radioBala, bala->velocidad, 0});
                } else if (const engine::Transform* eje = go.transform().parent();
                           eje && eje->gameObject().GetComponent<Comun::Obstaculo>()) {
                    const engine::Vector2 medida = static_cast<engine::BoxCollider2D*>(c)->size();
                    const engine::Vector3 centro = eje->position();
                    pista.aspas.push_back({centro.x, Altura(signo, centro.y), std::hypot(medida.x, medida.y) / 2});
                } else if (const Comun::Cactus* cactus = go.GetComponent<Comun::Cactus>(); cactus && cactus->moviendo) {
                    // Where it will stand once sprung.
                    const engine::Vector3 up = cactus->transform().up();
                    const engine::Vector3 fin = cactus->posOriginal + up * (cactus->distancia * float(cactus->sentido) *
                                                                             float(cactus->sentido2));
                    const engine::Vector3 ahora = cactus->transform().position();
                    engine::Bounds movida = b;
                    movida.center = {b.center.x + fin.x - ahora.x, b.center.y + fin.y - ahora.y, b.center.z};
                    pista.peligros.push_back(CajaDe(signo, movida));
                } else {
                    pista.peligros.push_back(CajaDe(signo, b));
                }
            }
        }
        // The gunners' next shots.
        for (Comun::Pistolero* tirador : engine::Engine::FindObjectsOfType<Comun::Pistolero>()) {
            const engine::Vector3 p = tirador->transform().position();
            if (!Lado(signo, p.y) || !tirador->gameObject().activeInHierarchy()) continue;
            const float primero = tirador->disparando ? tirador->temporizadorDisparo - engine::Time::time() : 0;
            for (int k = 0; k < 3; ++k)
                pista.balas.push_back({p.x, Altura(signo, p.y), radioBala, velocidadBala,
                                       std::max(0.f, primero) + tirador->frecuenciaDisparo * float(k)});
        }
        return pista;
    }

    static float Distancia(float x, float v, const Caja& c) {
        const float dx = std::max({c.x0 - x, 0.f, x - c.x1});
        const float dv = std::max({c.v0 - v, 0.f, v - c.v1});
        return std::hypot(dx, dv);
    }

    // The least room the ball keeps from everything deadly while it follows the plan (jumps at the
    // given steps), over the whole look ahead or up to a little after it lands from its last jump;
    // -1 when it dies or is stopped.
    // `choque`, when given, gets the step at which the room first fell under kHolgura.
    static float Volar(const Pista& pista, Estado e, const std::vector<int>& saltos, bool completo,
                       int* choque = nullptr) {
        float holgura = 1e9f;
        int tocaSuelo = -1;
        const int ultimo = saltos.empty() ? -1 : saltos.back();
        bool enSuelo = false;
        const auto muere = [&](int n) {
            if (choque && *choque == kPasos) *choque = n;
            return -1.f;
        };
        for (int n = 0; n < kPasos; ++n) {
            if (std::find(saltos.begin(), saltos.end(), n) != saltos.end()) {
                if (e.saltos >= PlayerBola::kSaltosMaximos) return muere(n);
                e.vy = e.impulso;
                e.saltos++;
                enSuelo = false;
            }
            e.vy -= e.gravedad * kPaso;
            e.x += e.avance * kPaso;
            float h = e.h + e.vy * kPaso;
            // Landing on the highest ground it comes down on.
            float apoyo = -std::numeric_limits<float>::infinity();
            for (const Caja& s : pista.suelos)
                if (e.x >= s.x0 - 0.1f && e.x <= s.x1 + 0.1f && s.v1 <= e.h + 0.05f) apoyo = std::max(apoyo, s.v1);
            if (e.vy <= 0 && h <= apoyo) {
                h = apoyo;
                e.vy = 0;
                e.saltos = 0;
                if (!enSuelo && n > ultimo && tocaSuelo < 0) tocaSuelo = n;
                enSuelo = true;
            } else {
                enSuelo = false;
            }
            e.h = h;
            if (e.h < -1.f) return muere(n);  // down a pit
            const float cv = e.h + kRadio;
            for (const Disco& pad : pista.lanzadores)
                if (std::hypot(e.x - pad.x, cv - pad.v) < pad.r + kRadio) return std::min(holgura, 1.f);
            // The side of a block ahead that it is lower than: a wall that stops it.
            for (const Caja& s : pista.suelos)
                if (e.h < s.v1 - 0.02f && s.x1 > e.x) {
                    const float d = Distancia(e.x, cv, s) - kRadio;
                    if (d < -0.05f) return muere(n);
                    holgura = std::min(holgura, d);
                }
            for (const Caja& p : pista.peligros) holgura = std::min(holgura, Distancia(e.x, cv, p) - kRadio);
            for (const Disco& a : pista.aspas) holgura = std::min(holgura, std::hypot(e.x - a.x, cv - a.v) - a.r - kRadio);
            const float t = kPaso * float(n + 1);
            for (const BalaPrevista& b : pista.balas)
                if (t >= b.desde)
                    holgura = std::min(holgura, std::hypot(e.x - (b.x - b.velocidad * (t - b.desde)), cv - b.v) - b.r - kRadio);
            if (choque && holgura < kHolgura && *choque == kPasos) *choque = n;
            if (holgura < 0) return muere(n);
            if (!completo && tocaSuelo >= 0 && n >= tocaSuelo + 15) break;
        }
        return holgura;
    }

    // Room beyond half a unit counts alike; then one jump before two, and a later jump before an earlier.
    static float Puntuar(float holgura, bool doble, int primero) {
        if (holgura < 0) return -1e6f;
        return std::min(holgura, 0.5f) - (doble ? 0.05f : 0.f) + 0.0001f * float(primero);
    }
};

}  // namespace N041_BolaSaltarina
