/*
 * Keeps the board as static state shared by all pieces and clears its lines in two passes.
 * TestRows and TestCols must both run before any deletion: with row 3 and column 5 full, clearing
 * the column empties (5, 3), and the row would no longer test as full. The stored marks still
 * clear it, and both lines are counted.
 */
#include "games/puzzles/015_Bloques/Playfield.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace N015_Bloques {

void Playfield::Vaciar() {
    // Only forgets the blocks; their objects are not destroyed here.
    for (auto& columna : grid) columna.fill(nullptr);
    deleteRows.fill(false);
    deleteCols.fill(false);
}

// Blocks stand on whole positions; rounding keeps a position computed a hair short in its own cell.
int Playfield::Celda(float v) { return int(std::lround(v)); }

// Rounds first, so -0.4 and 9.4 are inside while 9.5 becomes 10 and is outside.
bool Playfield::InsideBorder(engine::Vector2 pos) {
    const int x = Celda(pos.x), y = Celda(pos.y);
    return x >= 0 && x < w && y >= 0 && y < h;
}

// The bounds come before the lookup, so callers may pass cells off the board.
bool Playfield::Libre(int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && !grid[size_t(x)][size_t(y)]; }

bool Playfield::IsRowFull(int y) {
    for (int x = 0; x < w; ++x)
        if (!grid[size_t(x)][size_t(y)]) return false;
    return true;
}

bool Playfield::IsColFull(int x) {
    for (int y = 0; y < h; ++y)
        if (!grid[size_t(x)][size_t(y)]) return false;
    return true;
}

void Playfield::TestRows() {
    for (int y = 0; y < h; ++y) deleteRows[size_t(y)] = IsRowFull(y);
}

void Playfield::TestCols() {
    for (int x = 0; x < w; ++x) deleteCols[size_t(x)] = IsColFull(x);
}

void Playfield::DeleteRow(int y) {
    for (int x = 0; x < w; ++x) {
        auto& celda = grid[size_t(x)][size_t(y)];
        if (engine::GameObject* bloque = celda.Get()) engine::Engine::Destroy(bloque);
        // Frees the cell at once, whenever the destruction takes effect.
        celda = nullptr;
    }
}

void Playfield::DeleteCol(int x) {
    for (int y = 0; y < h; ++y) {
        auto& celda = grid[size_t(x)][size_t(y)];
        if (engine::GameObject* bloque = celda.Get()) engine::Engine::Destroy(bloque);
        celda = nullptr;
    }
}

int Playfield::DeleteFullCols() {
    int n = 0;
    for (int x = 0; x < w; ++x)
        if (deleteCols[size_t(x)]) {
            DeleteCol(x);
            ++n;
        }
    return n;
}

int Playfield::DeleteFullRows() {
    int n = 0;
    for (int y = 0; y < h; ++y)
        if (deleteRows[size_t(y)]) {
            DeleteRow(y);
            ++n;
        }
    return n;
}

}  // namespace N015_Bloques
