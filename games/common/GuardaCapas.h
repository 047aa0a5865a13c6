#pragma once
// Keeps the physics layer collision matrix as it was and puts it back: a game that sets its own
// matrix holds one from its Awake and lets it go in OnDestroy (or when the guard itself goes).
//
//   std::optional<Comun::GuardaCapas> capas_;             // member
//   capas_.emplace(); Physics2D::IgnoreLayerCollision(..); // Awake
//   capas_.reset();                                        // OnDestroy
#include <array>

namespace Comun {

class GuardaCapas {
public:
    GuardaCapas();
    ~GuardaCapas();
    GuardaCapas(const GuardaCapas&) = delete;
    GuardaCapas& operator=(const GuardaCapas&) = delete;

    // Puts the kept matrix back now; later calls and the destructor do nothing.
    void Restaurar();
    const std::array<int, 32>& mascaras() const { return mascaras_; }

private:
    std::array<int, 32> mascaras_{};
    bool pendiente_ = true;
};

}  // namespace Comun
