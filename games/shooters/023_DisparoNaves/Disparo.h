#pragma once
// A shot of the spinning ship battle (an element of the shot pool): flies along its facing for 4 s,
// hurts the ship it meets (not its owner's, and a bot's shot not a bot) and bursts on an obstacle.
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace engine {
class Collider2D;
}

namespace N023_DisparoNaves {

class Disparo : public engine::Component {
public:
    static constexpr const char* kTagObstaculo = "G023_Obstaculo";

    int numPlayer = 0;
    bool bot = false;
    float velocidadDisparo = 10;
    float tiempoDestruccion = 4;
    float temporizadorDestruccion = 0;

    // Owner, bot flag, where it starts and which way it faces; activates it for its 4 s.
    void InicializarDisparo(int numPlayer, bool bot, engine::Vector2 posicion, engine::Vector2 direccion);

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

private:
    void Explotar();
};

}  // namespace N023_DisparoNaves
