#pragma once
// The scene's explosion pool: 50 inactive copies made before the first frame, handed out one at a
// time through the scene's single instance, none when all are showing.
#include "games/common/PoolElementosLista.h"

namespace Comun {

class PoolExplosiones : public PoolElementosLista<PoolExplosiones> {
public:
    static inline const PoolLista::Forma kForma{"elementoPool", 50, false};
};

}  // namespace Comun
