#pragma once
// What every street section shares: its groups of things, its box measured when it starts, and the
// steps that fill it (its zombies, scattered pickups and barrels, random turns). Each Tramo class
// runs its own choice of them when it starts.
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

class TramoComandos : public engine::Component {
public:
    // Zombies beyond the difficulty level in an ordinary section, and their spread.
    static constexpr int kZombiesBase = 20;
    static constexpr int kZombiesExtra = 5;
    // How far from the street's middle zombies stand.
    static constexpr float kAltoZombies = 6.f;

    engine::Ref<engine::GameObject> obstaculosGO;
    engine::Ref<engine::GameObject> vidasGO;
    engine::Ref<engine::GameObject> barrilesGO;
    engine::Ref<engine::GameObject> velocidadesGO;
    engine::Ref<engine::GameObject> disparosGO;

    static engine::Bounds GetMaxBounds(const engine::GameObject& g);
    const engine::Bounds& bounds() const { return bounds_; }

    // Clones zombies: at least c + 1, then each further one while a draw in [c, d] beats the count made.
    // Each stands at a random x in [minX, maxX] and a random y within kAltoZombies of the middle.
    static int CrearEnemigos(float c, float d, float minX, float maxX);
    // c = the game's difficulty + extra, d = c + 5, over the section's box.
    void CrearEnemigos(int extra);
    void ColocarVidas() { Dispersar(vidasGO.Get()); }
    void ColocarVelocidades() { Dispersar(velocidadesGO.Get()); }
    void ColocarDisparos() { Dispersar(disparosGO.Get()); }
    // Half of a group's things are hidden; the rest land at a random x within the section and a
    // whole y from -3 to 2, both local to the group.
    void Dispersar(engine::GameObject* grupo) const;
    // Every barrel stays, at a whole local y from -3 to 2.
    void MantenerBarriles() const;
    // A rotation about z by a random angle in [0, 360].
    static void GiroAleatorio(engine::Transform& t);
    // Moves every obstacle of the section by the section's own rule, mover(obstacle, its local
    // position to change), then turns it at random.
    template <class Mover>
    void RecolocarObstaculos(Mover mover) {
        if (!obstaculosGO) return;
        for (engine::Transform* hijo : obstaculosGO->transform().children()) {
            engine::Vector3 p = hijo->localPosition();
            mover(*hijo, p);
            hijo->SetLocalPosition(p);
            GiroAleatorio(*hijo);
        }
    }

protected:
    // Measures the section where the game placed it.
    void Medir() { bounds_ = GetMaxBounds(gameObject()); }
    int Dificultad() const;

private:
    engine::Bounds bounds_;
};

}  // namespace N032_Comandos
