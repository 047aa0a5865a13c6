#pragma once
// Reorders lists, arrays and strings at random with the engine generator.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Utilidades {

template <typename T>
class Shuffle {
public:
    // A shuffled copy; the argument keeps its order.
    static std::vector<T> ShuffleLista(const std::vector<T>& lista) {
        std::vector<T> copia(lista);
        Mezclar(copia);
        return copia;
    }

    // Shuffles in place and hands back the same vector.
    static std::vector<T>& ShuffleArray(std::vector<T>& arr) {
        Mezclar(arr);
        return arr;
    }

    // A new string with the 16-bit units of s in shuffled order.
    static std::u16string ShuffleString(std::u16string s) {
        Mezclar(s);
        return s;
    }

private:
    // For every position i in order, swaps it with a position drawn from the whole
    // range [0, n): exactly n draws (the orders are therefore not all equally likely).
    template <typename Secuencia>
    static void Mezclar(Secuencia& s) {
        const int n = static_cast<int>(s.size());
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Range(0, n);
            if (j != i) {
                using std::swap;
                swap(s[static_cast<size_t>(i)], s[static_cast<size_t>(j)]);
            }
        }
    }
};

}  // namespace Utilidades
