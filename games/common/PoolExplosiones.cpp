/*
 * Registers as the scene's instance in Awake, fills its list in Start and lends explosions from
 * it; deactivating one is what frees it, as no separate count is kept.
 */
#include "games/common/PoolExplosiones.h"

#include "games/common/SingletonEscena.h"

namespace Comun {

const PoolLista::Forma PoolExplosiones::kForma{"elementoPool", 50, false};

void PoolExplosiones::Awake() { RegistrarInstancia(instance, this); }

void PoolExplosiones::Start() {
    sizePool = kForma.tamano;
    PoolLista::Llenar(kForma, prefabElementoPool, elementosGO.Get(), listaElementos);
}

void PoolExplosiones::OnDestroy() { SoltarInstancia(instance, this); }

engine::GameObject* PoolExplosiones::ObtenerElemento() { return PoolLista::Entregar(kForma, listaElementos, indice); }

}  // namespace Comun
