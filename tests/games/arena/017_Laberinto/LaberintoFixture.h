/*
 * Gives tests access to the running maze race and a pilot that can play it to the end. Juego,
 * Racer and Maze go through the game's current instance, so a scene must be open before they are
 * used. Camino searches the generator's cells for a route, asking Abierta which walls are down,
 * and Pilotar follows it by pushing seat 0's stick frame by frame. Cells are column and row pairs
 * counted from 1, in Celda as in CellAt.
 */
#pragma once
// The maze race for tests on the shared game-scene fixture: the racers, the maze, and a pilot that
// knows the way out and steers player 0's stick along it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "games/arena/017_Laberinto/BuildG017Scene.h"
#include "games/arena/017_Laberinto/CellScript.h"
#include "games/arena/017_Laberinto/G017_Laberinto.h"
#include "games/arena/017_Laberinto/JugadorLaberinto.h"
#include "games/arena/017_Laberinto/MazeGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N017_Laberinto {

class LaberintoFixture : public testing_support::EscenaJuegoFixture<G017_Laberinto> {
protected:
    LaberintoFixture() : EscenaJuegoFixture("G017_Laberinto", BuildG017Scene) {}
    G017_Laberinto& Juego() override { return *G017_Laberinto::instance; }
    JugadorLaberinto& Racer(int n) { return *Juego().JugadorComo<JugadorLaberinto>(n); }
    MazeGenerator& Maze() { return *Juego().generador; }

    // Walls are numbered 1 left, 2 right, 3 up, and anything else means down. A wall is open when
    // its object is switched off.
    static bool Abierta(const MazeGenerator::Cell& c, int pared) {
        const CellScript& s = *c.cScript;
        const engine::Ref<engine::GameObject>& w = pared == 1 ? s.wallL : pared == 2 ? s.wallR : pared == 3 ? s.wallU : s.wallD;
        return !w->activeSelf();
    }
    // The grid cell under a world point.
    std::pair<int, int> Celda(engine::Vector2 p) {
        const MazeGenerator& m = Maze();
        // The maze is centred on the origin. With 16 columns of size 1, x = -7.5 gives floor(0.5)
        // + 1 = 1. Rounding down matters left of the maze: x = -8.5 gives 0, outside the grid,
        // where truncation would give column 1.
        return {int(std::floor(p.x / m.cellSize + float(m.mazeColumns) / 2.f)) + 1,
                int(std::floor(p.y / m.cellSize + float(m.mazeRows) / 2.f)) + 1};
    }
    // The cells from a cell to the exit, through open walls.
    std::vector<std::pair<int, int>> Camino(std::pair<int, int> desde) {
        const MazeGenerator& m = Maze();
        const std::pair<int, int> meta{int(m.exitCell.gridPos.x), int(m.exitCell.gridPos.y)};
        // Also serves as the visited set. The start is its own predecessor, so the search never
        // enters it again.
        std::map<std::pair<int, int>, std::pair<int, int>> previo{{desde, desde}};
        std::queue<std::pair<int, int>> cola;
        cola.push(desde);
        // Column step, row step and the wall that must be open to take it.
        const int pasos[4][3] = {{-1, 0, 1}, {1, 0, 2}, {0, 1, 3}, {0, -1, 4}};
        while (!cola.empty()) {
            const auto c = cola.front();
            cola.pop();
            if (c == meta) break;
            const auto* celda = m.CellAt(c.first, c.second);
            if (!celda) continue;
            for (const auto& p : pasos) {
                const std::pair<int, int> n{c.first + p[0], c.second + p[1]};
                // An open wall on the border has no cell behind it, so the neighbour is checked as
                // well.
                if (m.CellAt(n.first, n.second) && Abierta(*celda, p[2]) && !previo.count(n)) {
                    previo[n] = c;
                    cola.push(n);
                }
            }
        }
        std::vector<std::pair<int, int>> camino;
        // Must come before the walk back: for an unreached exit, previo[c] would insert (0, 0)
        // pairs and the loop might never end.
        if (!previo.count(meta)) return camino;
        // Walks back from the exit, inserting at the front. The start is left out, so a racer
        // already in the exit cell gets an empty path.
        for (auto c = meta; c != desde; c = previo[c]) camino.insert(camino.begin(), c);
        return camino;
    }
    // Player 0's stick along the way out, cell centre by cell centre, until the race ends.
    void Pilotar(float segundos) {
        G017_Laberinto& juego = Juego();
        std::vector<std::pair<int, int>> camino = Camino(Celda(Racer(0).rb->position()));
        size_t siguiente = 0;
        for (int frame = 0; frame < int(segundos * 60) && !juego.terminado(); ++frame) {
            const engine::Vector2 p = Racer(0).rb->position();
            if (siguiente < camino.size() && Celda(p) == camino[siguiente]) {
                const engine::Vector3 centro = Maze().PosicionCelda(camino[siguiente].first, camino[siguiente].second);
                // Being in the cell is not enough: turning only near its centre keeps the racer
                // off the wall corners.
                if (engine::Vec2::Distance(p, {centro.x, centro.y}) < 0.25f) siguiente++;
            }
            engine::Vector2 hacia{0, 0};
            if (siguiente < camino.size()) {
                const engine::Vector3 c = Maze().PosicionCelda(camino[siguiente].first, camino[siguiente].second);
                hacia = engine::Vector2{c.x, c.y} - p;
            } else {
                // Past the last cell, or with no path at all, he heads straight for the goal.
                hacia = juego.goalGO->transform().position2D() - p;
            }
            const float l = engine::Vec2::Magnitude(hacia);
            // Scaled to length 1 for a full push at any distance. The guard avoids dividing by
            // zero on the target itself.
            EXPECT_EQ(EntradaAsientos::Empujar(0, l > 1e-3f ? hacia / l : engine::Vector2{0, 0}), "");
            StepFrames(1);
        }
    }
};

}  // namespace N017_Laberinto
