#pragma once
// One snake: a head that always moves ahead at the game's speed and turns toward a wanted direction
// (a person's stick, or what the bot's feelers and food search choose), and rings that slide along the
// trail the head lays. It grows and shrinks at the tail (never below two rings) and dies with a fade.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace engine {
class SpriteRenderer;
}

namespace N034_Serpientes {

class PlayerSerpientes : public engine::Component {
public:
    static constexpr int kMinimoAnillos = 2;

    int numPlayer = 0;
    // Steered by the bot code (a bot, or a person's seat handed to it).
    bool bot = false;
    // Scene-set: the head (its first child the eyes), the ring container (one ring in the template)
    // and the template every further ring is made from.
    engine::Ref<engine::GameObject> cabezaGO;
    engine::Ref<engine::GameObject> partesCuerpoGO;
    engine::TemplateRef plantillaCuerpo;
    // Ring spacing along the trail in world units (the template's value times the snake's x scale).
    float distanciaAnillos = 0.5f;
    // The trail: one point more than there are rings.
    std::vector<engine::Vector2> pathCabeza;
    // The rings from the head to the tail: the one list of them, kept as they are added and removed.
    std::vector<engine::Ref<engine::GameObject>> anillos;
    bool muerto = false;
    engine::Vector2 IA_objetivo{0, 0};
    int IA_mask0 = 0;
    int IA_mask1 = 0;
    float IA_temporizadorBusqueda = 0;
    float IA_tiempoBusqueda = 0.2f;
    int sentido = 1;
    // The player's colour, for the rings added later.
    engine::Color color = engine::Color::white();

    void Awake() override;
    void Start() override;
    void Update() override;

    int Longitud() const { return int(anillos.size()); }
    engine::Vector2 Cabeza() const;
    // The head's forward (local x) and left (local y) directions.
    engine::Vector2 Frente() const;
    engine::Vector2 Izquierda() const;

    void ConfigurarSerpiente(int nPlayer, bool esBot);
    void CrearPath();
    void MoverSerpiente(engine::Vector2 direccion);
    void Movimiento2(engine::Vector2 posCabeza);
    void NuevoAnillo();
    void QuitarAnillo();
    void Morir();
    // The bot's wanted direction for this frame, then one frame of movement toward it.
    void IA_Update();
    engine::Vector2 IA_Direccion();
    void IA_DefinirObjetivo();

private:
    engine::GameObject* CrearAnillo();
    void ColocarAnillo(engine::GameObject& anillo, int indice, engine::Vector2 donde);
};

}  // namespace N034_Serpientes
