#pragma once
// Main controller of the joystick obstacle race: players pushed by their sticks through loose
// obstacles under a view that follows the furthest point reached; whoever drops behind the view's
// left edge is out, and the race ends with one player left or when the time runs out.
#include <vector>

#include "games/common/EscribirPosiciones.h"
#include "games/common/FinJuego.h"
#include "games/common/Plazas.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

class ControlJoystick;

namespace engine {
class Animator;
class AudioSource;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace N003_CarreraObstaculos {

class G003_CarreraObstaculos : public engine::Component {
public:
    static constexpr int kJuegoID = 3;
    // Obstacle masses by sprite: the light one and the heavy one.
    static constexpr float kMasaLigero = 1;
    static constexpr float kMasaPesado = 6;
    // How far behind the view's left edge an obstacle is dropped.
    static constexpr float kMargenEliminar = 3;

    // The controller of the current scene.
    static inline engine::Ref<G003_CarreraObstaculos> instance;

    // Scene references.
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::TemplateRef plantillaJugador;
    // The view's border walls, kept at the view's place.
    engine::Ref<engine::GameObject> bordesGO;
    engine::TemplateRef plantillaObstaculo;
    engine::Ref<engine::GameObject> obstaculosGO;
    engine::Ref<ControlJoystick> controlJoystick;

    // Push per second, speed cap, and the share of the remaining turn made per physics step.
    float velocidad = 500;
    float maxVelocidad = 10;
    float velRotacion = 0.5f;
    // The race is running: players move and the clock counts only then.
    bool jugando = false;

    // By player number.
    std::vector<engine::Ref<engine::Rigidbody2D>> arrayRB;
    std::vector<engine::Ref<engine::Animator>> arrayAnimator;
    std::vector<engine::Ref<engine::GameObject>> arrayJugadores;
    std::vector<bool> jugadoresActivos;

    // Entry 0 the light obstacle, entry 1 the heavy one.
    std::vector<engine::Sprite> obstaculoSprites;

    // The greatest x any player has reached; the view keeps it desplazamientoXCamara right of its centre.
    float cameraPosXMax = 0;
    float bordeIzquierdo = 0;
    float bordeDerecho = 0;
    float posXUltimoObstaculo = 1;
    float desplazamientoXCamara = 0;
    // The sound of a player going out.
    engine::Ref<engine::AudioSource> audioS;
    // Seconds raced, and of the race.
    float temporizador = 0;
    float tiempoTotal = 60;
    // The remaining seconds, one display facing each long side.
    engine::Ref<engine::Text> txtSegundero1;
    engine::Ref<engine::Text> txtSegundero2;

    int NumeroJugadores() const { return int(arrayJugadores.size()); }
    // The players still in the race, in player order.
    std::vector<int> JugadoresEnCarrera() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The player is out: behind the view's left edge.
    void Morir(int player);
    // The race ends with one player left.
    void FinJuego();
    // The race ends on time: the players still in it ranked by how far right they are.
    void FinJuegoTemporizador();
    // One group of one or two obstacles ahead, while the last group is short of the view's right edge.
    void SpawnObstaculo();
    // Drops the obstacles left behind the view.
    void EliminarObstaculos();
    // cameraPosXMax over every player, those out of the race included where they left it.
    void MaxXJugadores();

private:
    void LeerBordes();
    void MoverVista();
    void MostrarSegundos();
    void EscribirFin(const std::vector<Comun::Puntuacion>& enCarrera);

    Comun::Plazas plazas_;
    Comun::FinJuego fin_;
    // Players out, in the order they went (the first out first).
    std::vector<Comun::Puntuacion> eliminados_;
};

}  // namespace N003_CarreraObstaculos
