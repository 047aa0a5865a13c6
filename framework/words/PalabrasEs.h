#pragma once
// The built-in Spanish word lists: 19 categories, in a fixed order.
#include "framework/words/PalabrasJuegos.h"

namespace Utilidades {

class PalabrasEs : public PalabrasJuegos {
public:
    PalabrasEs();
};

}  // namespace Utilidades
