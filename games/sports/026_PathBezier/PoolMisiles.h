#pragma once
// The missile pool: 50 missiles made before the first frame; a hand-out activates the missile it
// gives, none when all are in use.
#include "games/common/PoolElementosLista.h"

namespace N026_PathBezier {

class PoolMisiles : public Comun::PoolElementosLista<PoolMisiles> {
public:
    static inline const Comun::PoolLista::Forma kForma{"elementoPool", 50, true};
};

}  // namespace N026_PathBezier
