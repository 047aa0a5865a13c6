#pragma once
// Main controller of the joystick obstacle race: players pushed by their sticks through loose
// obstacles under a view that follows the furthest point reached; whoever drops behind the view's
// left edge is out, and the race ends with one player left or when the time runs out.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace N003_CarreraObstaculos {

class G003_CarreraObstaculos : public Comun::Juego<G003_CarreraObstaculos> {
public:
    static constexpr int kJuegoID = 3;
    // Obstacle masses by sprite: the light one and the heavy one.
    static constexpr float kMasaLigero = 1;
    static constexpr float kMasaPesado = 6;
    // How far behind the view's left edge an obstacle is dropped.
    static constexpr float kMargenEliminar = 3;

    // The controller of the current scene.
    static inline engine::Ref<G003_CarreraObstaculos> instance;

    // The view's border walls, kept at the view's place.
    engine::Ref<engine::GameObject> bordesGO;
    engine::TemplateRef plantillaObstaculo;
    engine::Ref<engine::GameObject> obstaculosGO;

    // Push per second, speed cap, and the share of the remaining turn made per physics step.
    float velocidad = 500;
    float maxVelocidad = 10;
    float velRotacion = 0.5f;

    // Entry 0 the light obstacle, entry 1 the heavy one.
    std::vector<engine::Sprite> obstaculoSprites;

    // The greatest x any player has reached; the view keeps it desplazamientoXCamara right of its centre.
    float cameraPosXMax = 0;
    float posXUltimoObstaculo = 1;
    float desplazamientoXCamara = 0;
    // The sound of a player going out.
    engine::Ref<engine::AudioSource> audioS;

    const Comun::FichaJuego& Ficha() const override;
    void FixedUpdate() override;

    // The player is out: behind the view's left edge.
    void Morir(int player);
    // One group of one or two obstacles ahead, while the last group is short of the view's right edge.
    void SpawnObstaculo();
    // Drops the obstacles left behind the view.
    void EliminarObstaculos();
    // cameraPosXMax over every player, those out of the race included where they left it.
    void MaxXJugadores();

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    // The players still in the race, the furthest right first (at equal x the lower number).
    std::vector<int> OrdenSupervivientes() const override;

private:
    void MoverVista();
};

}  // namespace N003_CarreraObstaculos
