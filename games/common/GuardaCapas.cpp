/*
 * Copies the 32 layer collision masks on construction and writes them back once, at the first
 * Restaurar or at destruction, whichever comes first.
 */
#include "games/common/GuardaCapas.h"

#include "platform/physics/Physics2D.h"

namespace Comun {

GuardaCapas::GuardaCapas() {
    for (int capa = 0; capa < 32; ++capa) mascaras_[size_t(capa)] = engine::Physics2D::GetLayerCollisionMask(capa);
}

GuardaCapas::~GuardaCapas() { Restaurar(); }

void GuardaCapas::Restaurar() {
    if (!pendiente_) return;
    pendiente_ = false;
    for (int capa = 0; capa < 32; ++capa) engine::Physics2D::SetLayerCollisionMask(capa, mascaras_[size_t(capa)]);
}

}  // namespace Comun
