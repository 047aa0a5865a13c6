#pragma once
// The archers' arrow pool: 100 arrows made before the first frame; none when all are in use.
#include "games/common/PoolElementosLista.h"

namespace N025_Arqueros {

class PoolFlechas : public Comun::PoolElementosLista<PoolFlechas> {
public:
    static inline const Comun::PoolLista::Forma kForma{"elementoPool", 100, false};
};

}  // namespace N025_Arqueros
