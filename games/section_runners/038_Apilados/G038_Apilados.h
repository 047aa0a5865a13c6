#pragma once
// Main controller of the stacked-heads race: the runner engine with heads as its players, sections of
// negative level entries turned over, and every player's column of blocks knocked away when his head
// dies or arrives.
#include "games/common/MotorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Comun {
class PoolDinamico;
}

namespace N038_Apilados {

class G038_Apilados : public Comun::JuegoRunner<G038_Apilados> {
public:
    static constexpr int kJuegoID = 38;
    // Bodies settle this far apart, close enough that a head's height rounds to whole units.
    static constexpr float kContactOffset = 0.0025f;

    static inline engine::Ref<G038_Apilados> instance;

    // The parent of every body block (the object of the block pool) and the pool itself.
    engine::Ref<engine::GameObject> cuerposGO;
    engine::Ref<Comun::PoolDinamico> poolCuerpos;

    const Comun::FichaJuego& Ficha() const override;
    bool GirarNegativos() const override { return true; }

    // Knocks away every active block of that player's column.
    void DerribarColumna(int numPlayer);

protected:
    void AlDespertar() override;
    void AntesDeContar(int numPlayer) override { DerribarColumna(numPlayer); }
};

}  // namespace N038_Apilados
