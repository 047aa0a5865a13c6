#pragma once
// A bag of values drawn at random, each with a weight equal to its number of copies.
#include <cassert>
#include <cstddef>
#include <vector>

#include "platform/core/Random.h"

namespace Utilidades {

template <typename T>
class AleatoriosPeso {
public:
    std::vector<T> lista;

    AleatoriosPeso() = default;
    // One copy of each element, in order; repeated values weigh more.
    explicit AleatoriosPeso(const std::vector<T>& arr) : lista(arr) {}

    void NuevoElemento(const T& elemento) { lista.push_back(elemento); }

    // Adds n copies; nothing when n <= 0.
    void NuveosElementos(const T& elemento, int n) {
        for (int i = 0; i < n; ++i) lista.push_back(elemento);
    }

    // A uniformly chosen copy from the bag, which must not be empty.
    T ObtenerAleatorio() const {
        assert(!lista.empty());
        return lista[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lista.size())))];
    }
};

}  // namespace Utilidades
