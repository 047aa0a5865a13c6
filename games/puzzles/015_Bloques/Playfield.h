#pragma once
// The 10x10 board of the block puzzle: the block in each cell (cell (x, y) is world (x, y)), the full
// rows and columns, and their clearing. Cells hold handles, so a block destroyed with an earlier game
// reads as empty; the game clears the board at every start all the same.
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace N015_Bloques {

class Playfield {
public:
    static constexpr int w = 10;
    static constexpr int h = 10;
    static inline std::array<std::array<engine::Ref<engine::GameObject>, h>, w> grid{};
    static inline std::array<bool, h> deleteRows{};
    static inline std::array<bool, w> deleteCols{};

    static void Vaciar();
    // The cell a world position belongs to.
    static int Celda(float v);
    static bool InsideBorder(engine::Vector2 pos);
    static bool Libre(int x, int y);
    static bool IsRowFull(int y);
    static bool IsColFull(int x);
    static void TestRows();
    static void TestCols();
    static void DeleteRow(int y);
    static void DeleteCol(int x);
    // Clears the lines found by the tests, columns first; returns how many were cleared.
    static int DeleteFullCols();
    static int DeleteFullRows();
};

}  // namespace N015_Bloques
