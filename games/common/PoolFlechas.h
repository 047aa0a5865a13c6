#pragma once
// The bow games' arrow pool: 100 arrows made before the first frame, handed out inactive; none when
// all are in use.
#include "games/common/PoolElementosLista.h"

namespace Comun {

class PoolFlechas : public PoolElementosLista<PoolFlechas> {
public:
    static inline const PoolLista::Forma kForma{"elementoPool", 100, false};
};

}  // namespace Comun
