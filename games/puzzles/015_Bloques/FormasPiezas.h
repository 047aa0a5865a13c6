#pragma once
// The 19 piece shapes of the block puzzle, as block offsets from the piece's origin (its lower-left
// cell). Pieces 0, 3 and 7 are small (favoured early), 2, 6, 10 and 15-18 large (favoured late); piece 0
// is the single block. The longest is 5 blocks: 3.5 units at the tray's scale, inside a 3.8 slot.
#include <array>
#include <vector>

#include "platform/core/Types.h"

namespace N015_Bloques {

struct Celda {
    int x, y;
};

inline const std::array<std::vector<Celda>, 19>& FormasPiezas() {
    static const std::array<std::vector<Celda>, 19> formas = {{
        {{0, 0}},                                  // 0 single block
        {{0, 0}, {1, 0}},                          // 1 domino, lying
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},  // 2 square of 3
        {{0, 0}, {0, 1}},                          // 3 domino, standing
        {{0, 0}, {1, 0}, {2, 0}},                  // 4 line of 3, lying
        {{0, 0}, {0, 1}, {0, 2}},                  // 5 line of 3, standing
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},  // 6 line of 5, lying
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},          // 7 square of 2
        {{0, 0}, {1, 0}, {0, 1}},                  // 8 corner
        {{0, 0}, {1, 0}, {1, 1}},                  // 9 corner
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},  // 10 line of 5, standing
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},          // 11 line of 4, lying
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}},          // 12 line of 4, standing
        {{1, 0}, {0, 1}, {1, 1}},                  // 13 corner
        {{0, 0}, {1, 0}, {2, 0}, {1, 1}},          // 14 T
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},  // 15 large corner
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},  // 16 large corner
        {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},  // 17 large corner
        {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}},  // 18 large corner
    }};
    return formas;
}

}  // namespace N015_Bloques
