#pragma once
// The built-in English word lists: 19 categories, in a fixed order.
#include "framework/words/PalabrasJuegos.h"

namespace Utilidades {

class PalabrasEn : public PalabrasJuegos {
public:
    PalabrasEn();
};

}  // namespace Utilidades
