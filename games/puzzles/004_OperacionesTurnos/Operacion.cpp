/*
 * Builds one question: the score picks a size class, the class bounds the operands, and the
 * constructor works out the answer and walks three wrong ones away from it.
 */
#include "games/puzzles/004_OperacionesTurnos/Operacion.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace N004_OperacionesTurnos {

int Operacion::ClaseTamano(int puntuacion) { return puntuacion > 7 ? 2 : puntuacion > 3 ? 1 : 0; }

int Operacion::LimiteOperandos(int clase) { return clase >= 2 ? 1000 : clase == 1 ? 100 : 10; }

Operacion::Operacion(int op1, int op2, Operaciones tipo, int clase) : operador1(op1), operador2(op2), operacion(tipo) {
    const int correcto = tipo == Operaciones::resta ? op1 - op2 : op1 + op2;
    resultados[0] = correcto;
    clase = std::clamp(clase, 0, 2);
    const int paso = clase == 2 ? 100 : 10;
    int bajo = correcto, alto = correcto;
    for (size_t k = 1; k < resultados.size(); ++k) {
        const bool abajo = engine::Random::Range(0, 2) == 0;
        if (clase == 0) {
            // One or two below the lowest answer so far, or above the highest.
            const int d = engine::Random::Range(1, 3);
            if (abajo) resultados[k] = bajo = bajo - d;
            else resultados[k] = alto = alto + d;
            continue;
        }
        const int forma = engine::Random::Range(0, 3);
        // bajo and alto move a whole paso while the answer lies at most one paso out, so answers
        // cannot repeat: from 50 with paso 10, a jump of 4 down gives 46, bajo becomes 40, and the
        // next one down falls in 30 to 39.
        const int salto = forma == 0 ? engine::Random::Range(1, paso + 1) : paso;
        if (abajo) {
            resultados[k] = bajo - salto;
            bajo -= paso;
        } else {
            resultados[k] = alto + salto;
            alto += paso;
        }
    }
}

}  // namespace N004_OperacionesTurnos
