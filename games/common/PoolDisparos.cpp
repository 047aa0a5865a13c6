/*
 * Lends shots from a list filled in Start; the caller must activate each shot it takes, because
 * the next search begins at that same copy and would return it again.
 */
#include "games/common/PoolDisparos.h"

#include "games/common/SingletonEscena.h"

namespace Comun {

const PoolLista::Forma PoolDisparos::kForma{"disparoPool", 100, false};

void PoolDisparos::Awake() { RegistrarInstancia(instance, this); }

void PoolDisparos::Start() {
    sizePool = kForma.tamano;
    PoolLista::Llenar(kForma, prefabDisparo, disparosGO.Get(), listaDisparos);
}

void PoolDisparos::OnDestroy() { SoltarInstancia(instance, this); }

engine::GameObject* PoolDisparos::ObtenerDisparo() { return PoolLista::Entregar(kForma, listaDisparos, indice); }

}  // namespace Comun
