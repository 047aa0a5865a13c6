#pragma once
// The snake arena for tests on the shared game-scene fixture: the snakes and the food, ways to place
// a snake's head, and a pilot on player 0's stick that looks ahead along each way it could turn and
// takes the one that stays clear of every ring, head and wall and reaches coloured food soonest.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/034_Serpientes/BuildG034Scene.h"
#include "games/arena/034_Serpientes/Comida.h"
#include "games/arena/034_Serpientes/G034_Serpientes.h"
#include "games/arena/034_Serpientes/PlayerSerpientes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N034_Serpientes {

class SerpientesFixture : public testing_support::EscenaJuegoFixture<G034_Serpientes> {
protected:
    SerpientesFixture() : EscenaJuegoFixture("G034_Serpientes", BuildG034Scene) {}
    G034_Serpientes& Juego() override { return *G034_Serpientes::instance; }

    PlayerSerpientes& Serpiente(int n) { return *Juego().Serpiente(n); }
    std::vector<Comida*> Comidas() {
        std::vector<Comida*> comidas;
        for (engine::Transform* t : Juego().comidasGO->transform().children())
            if (auto* c = t->gameObject().GetComponent<Comida>()) comidas.push_back(c);
        return comidas;
    }
    // Moves all food far off so nothing is eaten by chance.
    void ApartarComida() {
        float x = 100;
        for (Comida* c : Comidas()) {
            c->transform().SetPosition({x, 100, 0});
            x += 2;
        }
        engine::Physics2D::SyncTransforms();
    }
    // Lays a snake out straight from a head point along a heading (degrees), its trail rebuilt.
    void Tender(int n, engine::Vector2 cabeza, float angulo) {
        PlayerSerpientes& s = Serpiente(n);
        // The snake's own object at the origin unturned: the head's world place is its local one.
        s.transform().SetPosition({0, 0, 0});
        s.transform().SetRotation(engine::Quat::identity());
        s.cabezaGO->transform().SetPosition({cabeza.x, cabeza.y, 0});
        s.cabezaGO->transform().SetRotation(engine::Quat::Euler(0, 0, angulo));
        const engine::Vector2 atras = -s.Frente() * s.distanciaAnillos;
        for (int k = 0; k < s.Longitud(); ++k) {
            const engine::Vector2 p = cabeza + atras * float(k + 1);
            s.anillos[size_t(k)]->transform().SetPosition({p.x, p.y, 0});
        }
        s.CrearPath();
        engine::Physics2D::SyncTransforms();
    }
    // Lays every snake but the ones kept in a row far outside the arena, still (no play is stopped).
    void Aparcar(int n) {
        Tender(n, {50.f + 10.f * float(n), 50}, 0);
        Serpiente(n).muerto = true;
    }

    // A 0.25 grid over the arena with the obstacles of the frame in its cells.
    struct Rejilla {
        static constexpr float kLado = 0.25f;
        engine::Vector2 origen{0, 0};
        int ancho = 0, alto = 0;
        std::vector<std::vector<engine::Vector2>> celdas;
        // The cells holding an obstacle, taken once the cells are filled.
        mutable std::vector<char> ocupadas;

        int Celda(engine::Vector2 p) const {
            const int x = int(std::floor((p.x - origen.x) / kLado)), y = int(std::floor((p.y - origen.y) / kLado));
            return x < 0 || y < 0 || x >= ancho || y >= alto ? -1 : y * ancho + x;
        }
        // The distance to the nearest obstacle within half a unit (half a unit when none is).
        float Libre(engine::Vector2 q) const {
            const int cx = int(std::floor((q.x - origen.x) / kLado)), cy = int(std::floor((q.y - origen.y) / kLado));
            float libre2 = 0.25f;
            for (int y = std::max(cy - 2, 0); y <= std::min(cy + 2, alto - 1); ++y)
                for (int x = std::max(cx - 2, 0); x <= std::min(cx + 2, ancho - 1); ++x)
                    for (const engine::Vector2& o : celdas[size_t(y * ancho + x)]) {
                        const float dx = q.x - o.x, dy = q.y - o.y;
                        libre2 = std::min(libre2, dx * dx + dy * dy);
                    }
            return std::sqrt(libre2);
        }
        // The cells reachable from a point round the obstacles, up to a cap.
        int Espacio(engine::Vector2 desde, int tope) const {
            if (ocupadas.size() != celdas.size()) {
                ocupadas.assign(celdas.size(), 0);
                for (size_t c = 0; c < celdas.size(); ++c) ocupadas[c] = !celdas[c].empty();
            }
            std::vector<char> vista = ocupadas;
            const int inicio = Celda(desde);
            if (inicio < 0) return 0;
            std::vector<int> cola{inicio};
            vista[size_t(inicio)] = 1;
            for (size_t k = 0; k < cola.size() && int(cola.size()) < tope; ++k) {
                const int x = cola[k] % ancho, y = cola[k] / ancho;
                const int vecinas[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto& v : vecinas) {
                    if (v[0] < 0 || v[1] < 0 || v[0] >= ancho || v[1] >= alto) continue;
                    const size_t c = size_t(v[1] * ancho + v[0]);
                    if (vista[c]) continue;
                    vista[c] = 1;
                    cola.push_back(int(c));
                }
            }
            return int(cola.size());
        }
    };

    // The test's pilot on player 0's stick.
    void Pilotar() {
        G034_Serpientes& juego = Juego();
        PlayerSerpientes& yo = Serpiente(0);
        if (yo.muerto || !juego.jugando) return;
        // It thinks again every other frame and holds its stick between.
        if (pasoPiloto_++ % 2 != 0) return;
        const engine::Vector2 p = yo.Cabeza();
        Rejilla rejilla;
        rejilla.origen = {juego.bordeIzquierdo, juego.bordeInferior};
        rejilla.ancho = int((juego.bordeDerecho - juego.bordeIzquierdo) / Rejilla::kLado);
        rejilla.alto = int((juego.bordeSuperior - juego.bordeInferior) / Rejilla::kLado);
        rejilla.celdas.assign(size_t(rejilla.ancho * rejilla.alto), {});
        const auto poner = [&](engine::Vector2 o) {
            if (const int c = rejilla.Celda(o); c >= 0) rejilla.celdas[size_t(c)].push_back(o);
        };
        // Other heads, where they are and where they go.
        std::vector<std::pair<engine::Vector2, engine::Vector2>> cabezas;
        for (int n = 0; n < juego.Total(); ++n) {
            const PlayerSerpientes* s = juego.Serpiente(n);
            if (!s || s->muerto) continue;
            if (n != 0) cabezas.emplace_back(s->Cabeza(), s->Frente() * juego.velocidad);
            for (int k = n == 0 ? 2 : 0; k < s->Longitud(); ++k) poner(s->anillos[size_t(k)]->transform().position2D());
        }
        std::vector<engine::Vector2> buenas, malas;
        for (Comida* c : Comidas()) (c->quitar ? malas : buenas).push_back(c->transform().position2D());
        const float margen = 0.12f;
        // Clearance kept from every ring: a head touches a ring inside 0.13, and a wider berth shuts a
        // long snake out of the gaps its own coils leave.
        const float kHolgura = 0.17f;
        constexpr int kPasos = 30;
        const float dt = 1.f / 20;
        float mejor = std::numeric_limits<float>::infinity();
        engine::Vector2 elegida = yo.Frente();
        // Every 15 degrees, and straight at each coloured food near enough to reach in the look-ahead.
        std::vector<engine::Vector2> maneras;
        for (int k = 0; k < 24; ++k) maneras.push_back(engine::Vec2::FromAngle(float(k) * 15.f));
        for (const engine::Vector2& b : buenas)
                if (engine::Vec2::Distance(p, b) < juego.velocidad * float(kPasos) * dt && engine::Vec2::Distance(p, b) > 0.01f)
                    maneras.push_back((b - p) / engine::Vec2::Distance(p, b));
        for (const engine::Vector2& d : maneras) {
            engine::Vector2 q = p, h = yo.Frente();
            float coste = 0, comeEn = -1;
            bool choca = false;
            // The way itself: the body will lie along it, as far back as the snake is long.
            std::vector<engine::Vector2> camino;
            const int propios = int(float(yo.Longitud()) * yo.distanciaAnillos / (juego.velocidad * dt));
            for (int paso = 1; paso <= kPasos && !choca; ++paso) {
                const float giro = engine::Vec2::SignedAngle(h, d) * juego.velocidadGiro * dt;
                h = engine::Vec2::FromAngle(engine::Mathf::Atan2Deg(h.y, h.x) + giro);
                q = q + h * juego.velocidad * dt;
                const int cerca = int(0.5f / (juego.velocidad * dt));
                for (int j = std::max(0, int(camino.size()) - propios); j + cerca < int(camino.size()) && !choca; ++j) {
                    const float dx = q.x - camino[size_t(j)].x, dy = q.y - camino[size_t(j)].y;
                    choca = dx * dx + dy * dy < 0.2f * 0.2f;
                }
                camino.push_back(q);
                const float libre = rejilla.Libre(q);
                choca = choca || libre < kHolgura || q.x > juego.bordeDerecho - margen || q.x < juego.bordeIzquierdo + margen ||
                        q.y > juego.bordeSuperior - margen || q.y < juego.bordeInferior + margen;
                // Room to turn: a way that brushes past rings is worth less.
                coste += (0.5f - libre);
                // Another head is kept well clear, where it will be by then if it goes straight on.
                for (const auto& [o, v] : cabezas) {
                    choca = choca || engine::Vec2::Distance(q, o + v * (float(paso) * dt)) < 0.4f;
                    for (float t = 0; t <= 0.61f; t += 0.1f) {
                        const float dx = q.x - (o.x + v.x * t), dy = q.y - (o.y + v.y * t);
                        coste += std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy)) * 2;
                    }
                }
                if (choca) coste += 1000.f * float(kPasos + 1 - paso);
                // White food costs a ring: worth a detour, not a crash.
                const auto cerca2 = [&](engine::Vector2 o) { return (q.x - o.x) * (q.x - o.x) + (q.y - o.y) * (q.y - o.y); };
                for (const engine::Vector2& m : malas)
                    if (cerca2(m) < 0.2f * 0.2f) coste += 20;
                if (comeEn < 0)
                    for (const engine::Vector2& b : buenas)
                        if (cerca2(b) < 0.15f * 0.15f) comeEn = float(paso);
            }
            if (comeEn >= 0) coste += comeEn;
            else {
                float cerca = 100;
                for (const engine::Vector2& b : buenas) cerca = std::min(cerca, engine::Vec2::Distance(q, b));
                coste += kPasos + cerca * 10;
            }
            // A way that ends in a pocket too small to turn round in is worth little.
            if (!choca) coste += float(std::max(0, 150 - rejilla.Espacio(q, 300))) * 20.f;
            if (coste < mejor) {
                mejor = coste;
                elegida = d;
            }
        }
        EXPECT_EQ(EntradaAsientos::Empujar(0, elegida), "");
    }

private:
    int pasoPiloto_ = 0;
};

}  // namespace N034_Serpientes
