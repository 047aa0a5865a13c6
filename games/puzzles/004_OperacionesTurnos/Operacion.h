#pragma once
// One question of the arithmetic turns: two operands, the kind, and four answers, the right one first
// and three wrong ones walked away from it by steps that grow with the size class.
#include <array>

namespace N004_OperacionesTurnos {

enum class Operaciones { suma = 0, resta = 1, multiplicacion = 2, division = 3 };

struct Operacion {
    int operador1 = 0;
    int operador2 = 0;
    Operaciones operacion = Operaciones::suma;
    // [0] the right result, [1] to [3] the wrong answers (all four distinct).
    std::array<int, 4> resultados{};

    Operacion() = default;
    // Works out the right result and draws the three wrong answers for a size class 0 to 2.
    Operacion(int operador1, int operador2, Operaciones operacion, int clase);

    // The size class for a player's score: 2 above 7, 1 above 3, else 0.
    static int ClaseTamano(int puntuacion);
    // Operands are drawn from [0, this) for a size class: 10, 100, 1000.
    static int LimiteOperandos(int clase);
};

}  // namespace N004_OperacionesTurnos
