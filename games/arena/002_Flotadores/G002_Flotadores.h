#pragma once
// Pool push-out: two to six people each steer a floating ring with a stick and bump the others about
// the pool; a ring that drifts out is out, and the last ring left in the pool wins. No bots, no
// levels, no clock.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace N002_Flotadores {

class G002_Flotadores : public Comun::Juego<G002_Flotadores> {
public:
    static constexpr int kJuegoID = 2;
    static constexpr const char* kTagFlotador = "G002_Flotador";
    static inline engine::Ref<G002_Flotadores> instance;

    const Comun::FichaJuego& Ficha() const override;

    // Child i carries the sound played when player i is out.
    engine::Ref<engine::GameObject> sonidosGO;
    // Driving force and top speed (units a second).
    float velocidad = 200;
    float maxVelocidad = 3;
    std::vector<engine::Ref<engine::Rigidbody2D>> arrayRB;
    std::vector<bool> jugadoresActivos;

    // A player's ring left the pool (the player's object); a player already out changes nothing.
    void Morir(engine::GameObject* flotador);
    bool Activo(int n) const { return n >= 0 && n < int(jugadoresActivos.size()) && jugadoresActivos[size_t(n)]; }

    void FixedUpdate() override;

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;

private:
    int Indice(const engine::GameObject* flotador) const;
};

}  // namespace N002_Flotadores
