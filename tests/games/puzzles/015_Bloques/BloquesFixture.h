#pragma once
// The block puzzle's scene in Single or Device, with drags by finger, boards set up by hand and a pilot
// that places the piece clearing the most lines.
#include <array>
#include <cmath>
#include <vector>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/puzzles/015_Bloques/BuildG015Scene.h"
#include "games/puzzles/015_Bloques/G015_Bloques.h"
#include "games/puzzles/015_Bloques/Group.h"
#include "games/puzzles/015_Bloques/Playfield.h"
#include "games/puzzles/015_Bloques/Spawner.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N015_Bloques {

class BloquesFixture : public testing_support::EscenaJuegoFixture<G015_Bloques> {
protected:
    BloquesFixture() : EscenaJuegoFixture("G015_Bloques", BuildG015Scene) {}
    G015_Bloques& Juego() override { return *G015_Bloques::instance; }

    engine::Vector2 Pantalla(engine::Vector2 mundo) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({mundo.x, mundo.y, 0});
        return {p.x, p.y};
    }
    // A finger picks the piece up at its origin and lets it go over a cell (the origin lands there).
    void Arrastrar(Group& pieza, engine::Vector2 destino) {
        const engine::Vector3 p = pieza.transform().position();
        engine::Input::FingerDown(0, Pantalla({p.x, p.y}));
        StepFrames(1);
        engine::Input::FingerMove(0, Pantalla(destino));
        StepFrames(1);
        engine::Input::FingerUp(0, Pantalla(destino));
        StepFrames(1);
    }
    std::vector<Group*> Bandeja() {
        std::vector<Group*> piezas;
        for (const auto& ref : Juego().spawner->enJuego)
            if (Group* g = ref.Get(); g && g->enabled() && !g->gameObject().isPendingDestroy()) piezas.push_back(g);
        return piezas;
    }
    // Device at the easiest difficulty: no single blocks laid at the start.
    G015_Bloques& DeviceVacio(int jugadores) {
        ArrancarDevice(jugadores).G015_NivelJuego = 1;
        return Abrir();
    }
    // Every other cell filled, (x + y) even: no line is full and no 2x2 square fits.
    void Damero(int desdeFila = 0) {
        for (int x = 0; x < 10; ++x)
            for (int y = desdeFila; y < 10; ++y)
                if ((x + y) % 2 == 0 && !Playfield::grid[size_t(x)][size_t(y)]) Ocupar(x, y);
    }
    // Puts a block in a cell, as the single blocks laid at the start are.
    void Ocupar(int x, int y) {
        engine::GameObject* bloque = engine::Instantiate(*Juego().groupUnitarioPrefab, &Juego().piezasGO->transform());
        bloque->transform().SetPosition({float(x), float(y), 0});
        bloque->GetComponent<Group>()->SetEnabled(false);
        Playfield::grid[size_t(x)][size_t(y)] = bloque;
    }
    int Ocupadas() {
        int n = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) n += Playfield::grid[size_t(x)][size_t(y)] ? 1 : 0;
        return n;
    }
    // Replaces the tray with pieces of these indices.
    void Bandeja(const std::vector<int>& indices) {
        Spawner& spawner = *Juego().spawner;
        spawner.SpawnNuevosGrupos();
        StepFrames(1);
        for (size_t k = 0; k < indices.size(); ++k) {
            engine::GameObject* go = engine::Instantiate(*spawner.groups[size_t(indices[k])], &Juego().piezasGO->transform());
            go->transform().SetPosition({11, -0.3f + 3.8f * float(k), 0});
            go->transform().SetLocalScale({0.7f, 0.7f, 1});
            Group* g = go->GetComponent<Group>();
            g->ActulizarOriginales();
            spawner.enJuego[k] = g;
        }
        StepFrames(1);
    }
    // The cells a piece's blocks take with its origin at (x, y), or empty when it does not fit.
    static std::vector<std::pair<int, int>> Celdas(const Group& pieza, int x, int y) {
        std::vector<std::pair<int, int>> celdas;
        for (const engine::Transform* b : pieza.transform().children()) {
            const int cx = x + int(std::lround(b->localPosition().x)), cy = y + int(std::lround(b->localPosition().y));
            if (!Playfield::Libre(cx, cy)) return {};
            celdas.push_back({cx, cy});
        }
        return celdas;
    }
    // Lines a placement would clear.
    static int Lineas(const std::vector<std::pair<int, int>>& celdas) {
        auto ocupada = [&](int x, int y) {
            if (Playfield::grid[size_t(x)][size_t(y)]) return true;
            for (auto [cx, cy] : celdas)
                if (cx == x && cy == y) return true;
            return false;
        };
        int lineas = 0;
        for (int i = 0; i < 10; ++i) {
            bool fila = true, columna = true;
            for (int j = 0; j < 10; ++j) {
                fila = fila && ocupada(j, i);
                columna = columna && ocupada(i, j);
            }
            lineas += fila + columna;
        }
        return lineas;
    }
    // How good a board is for the pieces to come: room for the largest ones (a 3x3 square, lines of
    // five), few cells cut off from the rest.
    static float Calidad(const std::array<std::array<bool, 10>, 10>& lleno) {
        auto libre = [&](int x, int y) { return x >= 0 && x < 10 && y >= 0 && y < 10 && !lleno[size_t(x)][size_t(y)]; };
        auto cabe = [&](int w, int h) {
            for (int x = 0; x + w <= 10; ++x)
                for (int y = 0; y + h <= 10; ++y) {
                    bool ok = true;
                    for (int i = 0; i < w && ok; ++i)
                        for (int j = 0; j < h && ok; ++j) ok = libre(x + i, y + j);
                    if (ok) return true;
                }
            return false;
        };
        float v = 0;
        v += cabe(3, 3) ? 40.f : 0.f;
        v += cabe(5, 1) ? 15.f : 0.f;
        v += cabe(1, 5) ? 15.f : 0.f;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                if (!libre(x, y)) continue;
                const int vecinos = libre(x - 1, y) + libre(x + 1, y) + libre(x, y - 1) + libre(x, y + 1);
                v -= vecinos == 0 ? 6.f : vecinos == 1 ? 1.5f : 0.f;
            }
        return v;
    }
    // One move of the pilot: the placement that clears the most and leaves the best board. False when
    // nothing fits.
    bool Jugada() {
        Group* mejor = nullptr;
        engine::Vector2 destino{0, 0};
        float valor = -1e9f;
        for (Group* pieza : Bandeja())
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 10; ++y) {
                    const auto celdas = Celdas(*pieza, x, y);
                    if (celdas.empty()) continue;
                    std::array<std::array<bool, 10>, 10> lleno{};
                    for (int i = 0; i < 10; ++i)
                        for (int j = 0; j < 10; ++j) lleno[size_t(i)][size_t(j)] = bool(Playfield::grid[size_t(i)][size_t(j)]);
                    for (auto [cx, cy] : celdas) lleno[size_t(cx)][size_t(cy)] = true;
                    int lineas = 0;
                    std::array<bool, 10> filas{}, columnas{};
                    for (int i = 0; i < 10; ++i) {
                        filas[size_t(i)] = columnas[size_t(i)] = true;
                        for (int j = 0; j < 10; ++j) {
                            filas[size_t(i)] = filas[size_t(i)] && lleno[size_t(j)][size_t(i)];
                            columnas[size_t(i)] = columnas[size_t(i)] && lleno[size_t(i)][size_t(j)];
                        }
                        lineas += filas[size_t(i)] + columnas[size_t(i)];
                    }
                    for (int i = 0; i < 10; ++i)
                        for (int j = 0; j < 10; ++j)
                            if (filas[size_t(j)] || columnas[size_t(i)]) lleno[size_t(i)][size_t(j)] = false;
                    // Lines first, then blocks that fill rows and columns already well filled.
                    float v = 100.f * float(lineas) + float(celdas.size()) + 0.5f * Calidad(lleno);
                    for (auto [cx, cy] : celdas) {
                        int vecinos = 0;
                        for (int j = 0; j < 10; ++j) vecinos += (Playfield::grid[size_t(j)][size_t(cy)] ? 1 : 0) +
                                                                (Playfield::grid[size_t(cx)][size_t(j)] ? 1 : 0);
                        v += 0.3f * float(vecinos) - 0.01f * float(cx + cy);
                    }
                    if (v > valor) {
                        valor = v;
                        mejor = pieza;
                        destino = {float(x), float(y)};
                    }
                }
        if (!mejor) return false;
        Arrastrar(*mejor, destino);
        return true;
    }
    // The pilot plays until the game ends.
    void Pilotar(int jugadas = 600) {
        for (int k = 0; k < jugadas && !Juego().terminado(); ++k)
            if (!Jugada()) StepFrames(1);
    }
};

}  // namespace N015_Bloques
