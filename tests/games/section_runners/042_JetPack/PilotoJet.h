#pragma once
// A careful flyer of the jet-pack race for tests, for the stretches where things fly at him: gunners'
// bullets (those in flight and the next shots) and rockets. It reads where everything deadly will be
// over the next three seconds (walls, gunners, bars by their turning, blocks by their runs, bullets and
// rockets by their flight), tries a set of height plans on a model of the flyer, and holds the button
// as the plan with the most room says. Elsewhere the fixture's gap-seeking pilot flies.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "games/section_runners/042_JetPack/Bala.h"
#include "games/section_runners/042_JetPack/Cohete.h"
#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "games/section_runners/042_JetPack/Pistolero.h"
#include "games/section_runners/042_JetPack/PlayerJet.h"
#include "games/section_runners/042_JetPack/TramoGenerico.h"
#include "games/section_runners/042_JetPack/TramosG042.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N042_JetPack {

class PilotoJet {
public:
    static constexpr float kPaso = 0.02f;
    static constexpr int kTramo = 12;              // steps a plan holds one height
    static constexpr int kTramos = 12;             // heights in a plan: about three seconds
    static constexpr int kPasos = kTramo * kTramos;

    // Where everything deadly is at each step of the look ahead.
    struct Caja {
        float x0, x1, y0, y1;
    };
    struct Aspa {
        float x, y, medioLargo, medioGrosor, angulo, giro;  // radians, radians a second
    };
    struct Movil {
        std::vector<engine::Vector2> centro;  // by step; an empty one is not there yet
        float medioAncho, medioAlto;
    };
    struct Disparo {
        engine::Vector2 desde, velocidad;
        float radio, sale;  // leaves `sale` seconds from now
    };
    struct Mundo {
        std::vector<Caja> fijas;
        std::vector<Aspa> aspas;
        std::vector<Movil> moviles;
        std::vector<Disparo> disparos;
        // What only this pilot answers to: gunners and rockets, by x.
        std::vector<float> amenazas;
    };
    // A flyer's plan: the heights he makes for, from a moment on.
    struct Plan {
        float desde = -1;
        std::vector<float> alturas;
    };

    static Mundo Leer() {
        Mundo m;
        const G042_JetPack* juego = G042_JetPack::instance.Get();
        const float ahora = engine::Time::time();
        float radioBala = 0.18f, velocidadBala = 3;
        for (engine::Collider2D* c : engine::Engine::FindObjectsOfType<engine::Collider2D>()) {
            engine::GameObject& go = c->gameObject();
            if (!c->enabled() || !go.CompareTag(PlayerJet::kTagObstaculo)) continue;
            const engine::Bounds b = c->bounds();
            const engine::Transform* padre = go.transform().parent();
            const engine::Transform* grupo = padre ? padre->parent() : nullptr;
            if (const Bala* bala = go.GetComponent<Bala>()) {
                radioBala = static_cast<engine::CircleCollider2D*>(c)->radius();
                velocidadBala = bala->velocidad;
                const engine::Vector3 v = bala->transform().right() * bala->velocidad;
                m.disparos.push_back({engine::Vector2{b.center.x, b.center.y}, {v.x, v.y}, radioBala, 0});
            } else if (Cohete* cohete = go.GetComponentInParent<Cohete>()) {
                // Off once the leader is within its reach; until then it waits.
                const float x = b.center.x;
                const float espera = juego ? std::max(0.f, (x - juego->posXMaxJugador - cohete->distanciaReaccion) /
                                                               PlayerJet::kVelocidadAvance - 0.3f)
                                           : 0;
                Movil movil{{}, b.size().x / 2, b.size().y / 2};
                for (int n = 0; n < kPasos; ++n) {
                    const float t = kPaso * float(n + 1);
                    movil.centro.push_back({x - cohete->velocidad * std::max(0.f, t - espera), b.center.y});
                }
                m.moviles.push_back(std::move(movil));
                m.amenazas.push_back(x);
            } else if (grupo && grupo->gameObject().name == "Giratorios") {
                const engine::Vector2 medida = static_cast<engine::BoxCollider2D*>(c)->size();
                const engine::Vector3 r = go.transform().right();
                const engine::Vector3 eje = padre->position();
                m.aspas.push_back({eje.x, eje.y, medida.x / 2, medida.y / 2, std::atan2(r.y, r.x),
                                   TramoGenerico::VelocidadGiro(padre->gameObject().name) * 3.14159265f / 180.f});
            } else if (padre && (padre->gameObject().name == "Osciladores" || padre->gameObject().name == "OsciladoresH")) {
                m.moviles.push_back(Oscilacion(go, b));
            } else {
                m.fijas.push_back({b.min().x, b.max().x, b.min().y, b.max().y});
                if (go.GetComponent<Pistolero>()) m.amenazas.push_back(b.center.x);
            }
        }
        // The gunners' next shots, from the muzzle along their line.
        for (Pistolero* tirador : engine::Engine::FindObjectsOfType<Pistolero>()) {
            const engine::Transform* boca = tirador->transform().GetChild(0);
            const engine::Vector3 p = boca ? boca->position() : tirador->transform().position();
            const float grados = PadreGirado(*tirador) ? -Pistolero::kAnguloDisparo : Pistolero::kAnguloDisparo;
            const float rad = grados * 3.14159265f / 180.f;
            const engine::Vector2 v{std::cos(rad) * velocidadBala, std::sin(rad) * velocidadBala};
            float primero;
            if (tirador->disparando) primero = std::max(0.f, tirador->temporizadorDisparo - ahora);
            else if (juego) primero = std::max(0.f, tirador->transform().position().x - juego->Bordes().derecho);
            else continue;
            for (float t = primero; t < kPaso * float(kPasos); t += tirador->frecuenciaDisparo)
                m.disparos.push_back({{p.x, p.y}, v, radioBala, t});
        }
        return m;
    }

    // Whether a gunner or a rocket lies close enough ahead for this pilot to take over.
    static bool Cerca(const Mundo& m, float x) {
        for (float a : m.amenazas)
            if (a > x - 2 && a < x + 9) return true;
        for (const Movil& movil : m.moviles)
            if (!movil.centro.empty() && movil.centro.front().x > x + 9 && movil.centro.back().x < x + 6) return true;
        return false;
    }

    // Whether the flyer should hold his button this frame; his plan is kept from frame to frame.
    static bool Empujar(const PlayerJet& jet, const Mundo& todo, Plan& plan, float sugerida) {
        const engine::Vector2 p = jet.transform().position2D();
        const Mundo m = Alrededor(todo, p.x - 2, p.x + PlayerJet::kVelocidadAvance * kPaso * float(kPasos) + 1.5f);
        const Estado e{p.x, p.y, jet.rb->velocity().y, jet.signo,
                       PlayerJet::kEmpuje / jet.rb->mass() * kPaso,
                       std::fabs(engine::Physics2D::gravity.y * jet.rb->gravityScale())};
        const float ahora = engine::Time::time();
        // Planned afresh every third frame, each flyer on his own beat; between, the plan goes on.
        const int cuadro = int(std::lround(ahora * 60.f));
        if (plan.desde >= 0 && !plan.alturas.empty() && (cuadro + jet.numPlayer) % 3 != 0) {
            const int pasado = int((ahora - plan.desde) / (kPaso * float(kTramo)));
            return Sostener(e, plan.alturas[size_t(std::clamp(pasado, 0, int(plan.alturas.size()) - 1))]);
        }
        // The plan so far, from now on.
        std::vector<float> seguir;
        if (plan.desde >= 0 && !plan.alturas.empty()) {
            const int pasado = std::max(0, int((ahora - plan.desde) / (kPaso * float(kTramo))));
            for (int k = 0; k < kTramos; ++k)
                seguir.push_back(plan.alturas[size_t(std::min(int(plan.alturas.size()) - 1, pasado + k))]);
        }
        std::vector<std::vector<float>> candidatos;
        if (!seguir.empty()) candidatos.push_back(seguir);
        const float techo = TramosG042::kSuperficie - 0.6f;
        for (float a = -techo; a <= techo + 0.01f; a += 0.6f) candidatos.push_back(std::vector<float>(kTramos, a));
        for (int espera : {2, 4})
            for (float b = -techo; b <= techo + 0.01f; b += 1.2f) {
                std::vector<float> dos(kTramos, b);
                std::fill(dos.begin(), dos.begin() + espera, e.y);
                candidatos.push_back(dos);
            }
        candidatos.push_back(std::vector<float>(kTramos, sugerida));
        float mejor = -1e9f;
        std::vector<float> elegido = candidatos.front();
        for (const auto& c : candidatos) {
            const float puntos = Puntuar(Volar(m, e, c), c, sugerida);
            if (puntos > mejor) mejor = puntos, elegido = c;
        }
        // A few nudges of the best, drawn the same way on every run.
        uint32_t semilla = uint32_t(jet.numPlayer * 7919 + int(ahora * 50));
        for (int k = 0; k < 8; ++k) {
            std::vector<float> c = elegido;
            semilla = semilla * 1664525u + 1013904223u;
            const int desde = int(semilla >> 8) % kTramos;
            semilla = semilla * 1664525u + 1013904223u;
            const float cambio = (float(semilla >> 8) / float(1 << 24) - 0.5f) * 3.f;
            for (int j = desde; j < kTramos; ++j) c[size_t(j)] = std::clamp(c[size_t(j)] + cambio, -techo, techo);
            const float puntos = Puntuar(Volar(m, e, c), c, sugerida);
            if (puntos > mejor) mejor = puntos, elegido = c;
        }
        plan.desde = ahora;
        plan.alturas = elegido;
        return Sostener(e, elegido.front());
    }

private:
    struct Estado {
        float x, y, vy;
        int signo;
        float empuje, gravedad;
    };

    // What of the world can come near between x0 and x1 within the look ahead.
    static Mundo Alrededor(const Mundo& m, float x0, float x1) {
        Mundo cerca;
        const auto dentro = [&](float a, float b) { return std::max(a, b) >= x0 && std::min(a, b) <= x1; };
        for (const Caja& c : m.fijas)
            if (dentro(c.x0, c.x1)) cerca.fijas.push_back(c);
        for (const Aspa& a : m.aspas)
            if (dentro(a.x - a.medioLargo, a.x + a.medioLargo)) cerca.aspas.push_back(a);
        for (const Movil& mv : m.moviles)
            if (dentro(mv.centro.front().x - mv.medioAncho - 3, mv.centro.back().x + mv.medioAncho + 3)) cerca.moviles.push_back(mv);
        const float duracion = kPaso * float(kPasos);
        for (const Disparo& d : m.disparos)
            if (dentro(d.desde.x, d.desde.x + d.velocidad.x * (duracion - d.sale))) cerca.disparos.push_back(d);
        return cerca;
    }

    static Movil Oscilacion(const engine::GameObject& go, const engine::Bounds& b) {
        Movil movil{{}, b.size().x / 2, b.size().y / 2};
        const engine::Transform* grupo = go.transform().parent();
        const TramoGenerico* tramo = grupo->parent() ? grupo->parent()->gameObject().GetComponent<TramoGenerico>() : nullptr;
        const bool horizontal = grupo->gameObject().name == "OsciladoresH";
        int indice = 0;
        for (const engine::Transform* hijo : grupo->children()) {
            if (&hijo->gameObject() == &go) break;
            ++indice;
        }
        if (!tramo || indice >= int((horizontal ? tramo->velocidadOsciladoresH : tramo->velocidadOsciladores).size())) {
            movil.centro.assign(kPasos, engine::Vector2{b.center.x, b.center.y});
            return movil;
        }
        const auto& velocidades = horizontal ? tramo->velocidadOsciladoresH : tramo->velocidadOsciladores;
        const auto& limites = horizontal ? tramo->limiteOsciladoresH : tramo->limiteOsciladores;
        const auto& sentidos = horizontal ? tramo->sentidoOsciladoresH : tramo->sentidoOsciladores;
        engine::Vector3 local = go.transform().localPosition();
        int sentido = sentidos[size_t(indice)];
        const engine::Vector3 desfase = go.transform().position() - b.center;
        for (int n = 0; n < kPasos; ++n) {
            float& eje = horizontal ? local.x : local.y;
            eje = TramoGenerico::Oscilar(eje, velocidades[size_t(indice)], limites[size_t(indice)], sentido, kPaso);
            const engine::Vector3 w = grupo->TransformPoint(local) - desfase;
            movil.centro.push_back({w.x, w.y});
        }
        return movil;
    }

    // The flyer's hover: hold while, a quarter second on, he would be short of the height.
    static bool Sostener(const Estado& e, float altura) {
        const float previsto = e.y + e.vy * 0.25f;
        return e.signo > 0 ? previsto < altura : previsto > altura;
    }

    // The least room the flyer keeps from everything deadly along the plan; negative when he is hit.
    static float Volar(const Mundo& m, Estado e, const std::vector<float>& alturas) {
        const float radio = 0.45f, tope = TramosG042::kSuperficie - radio;
        float holgura = 1e9f;
        for (int n = 0; n < kPasos; ++n) {
            const bool sube = Sostener(e, alturas[size_t(n / kTramo)]);
            if (sube) e.vy += e.empuje * float(e.signo);
            if (e.signo > 0) e.vy = std::min(e.vy, PlayerJet::kVelocidadSubida);
            else e.vy = std::max(e.vy, -PlayerJet::kVelocidadSubida);
            e.vy -= e.gravedad * float(e.signo) * kPaso;
            e.y += e.vy * kPaso;
            if (std::fabs(e.y) > tope) e.y = std::clamp(e.y, -tope, tope), e.vy = 0;
            e.x += PlayerJet::kVelocidadAvance * kPaso;
            const float t = kPaso * float(n + 1);
            for (const Caja& c : m.fijas) holgura = std::min(holgura, DistanciaCaja(e.x, e.y, c) - radio);
            for (const Aspa& a : m.aspas) {
                const float ang = a.angulo + a.giro * t;
                const float dx = e.x - a.x, dy = e.y - a.y;
                const float u = std::fabs(dx * std::cos(ang) + dy * std::sin(ang)) - a.medioLargo;
                const float w = std::fabs(-dx * std::sin(ang) + dy * std::cos(ang)) - a.medioGrosor;
                holgura = std::min(holgura, std::hypot(std::max(u, 0.f), std::max(w, 0.f)) - radio);
            }
            for (const Movil& mv : m.moviles) {
                const engine::Vector2 c = mv.centro[size_t(n)];
                holgura = std::min(holgura, DistanciaCaja(e.x, e.y, {c.x - mv.medioAncho, c.x + mv.medioAncho,
                                                                     c.y - mv.medioAlto, c.y + mv.medioAlto}) - radio);
            }
            for (const Disparo& d : m.disparos) {
                if (t < d.sale) continue;
                const float vuelo = t - d.sale;
                holgura = std::min(holgura, std::hypot(e.x - (d.desde.x + d.velocidad.x * vuelo),
                                                       e.y - (d.desde.y + d.velocidad.y * vuelo)) - d.radio - radio);
            }
            if (holgura < 0) return holgura;
        }
        return holgura;
    }

    static float DistanciaCaja(float x, float y, const Caja& c) {
        return std::hypot(std::max({c.x0 - x, 0.f, x - c.x1}), std::max({c.y0 - y, 0.f, y - c.y1}));
    }

    // Room beyond half a unit counts alike; then nearer the gap-seeking pilot's height, and calmer.
    static float Puntuar(float holgura, const std::vector<float>& alturas, float sugerida) {
        if (holgura < 0) return -1000 + holgura;
        float cambios = 0;
        for (size_t k = 1; k < alturas.size(); ++k) cambios += std::fabs(alturas[k] - alturas[k - 1]);
        return std::min(holgura, 0.5f) - 0.01f * std::fabs(alturas.back() - sugerida) - 0.002f * cambios;
    }
};

}  // namespace N042_JetPack
