/*
 * Books the blast's own removal when it starts, so its creator need not track it.
 */
#include "games/shooters/031_AtaqueDefensa/Explosion.h"

#include "platform/core/Engine.h"

namespace G031_AtaqueDefensa {

void Explosion::Start() { Invoke(&Explosion::Destruir, kDuracion); }

void Explosion::Destruir() { engine::Engine::Destroy(&gameObject()); }

}  // namespace G031_AtaqueDefensa
