#pragma once
// An attacker of the lane game: walks along its row towards the far end of the board, stops at the
// first enemy defender ahead of it and hits it once a second, takes damage from enemy bullets, and wins
// the game for its side when it crosses the board. A jumping attacker walks through one defender.
#include "games/shooters/031_AtaqueDefensa/TiposUnidad.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine
namespace Comun {
class BarraVida;
}

namespace G031_AtaqueDefensa {

class Atacante : public engine::Component {
public:
    // Past these x the attacker of each side has crossed the board.
    static constexpr float kMetaRoja = 12;
    static constexpr float kMetaAzul = -1;

    engine::Ref<Comun::BarraVida> barraVida;
    float velocidad = 0.2f;
    EstadosAtacante estado = EstadosAtacante::moviendo;
    float proximoAtaque = 0;
    bool salto = true;
    float fuerzaAtaque = 1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> openente;
    TipoAtacante tipoAtacante = TipoAtacante::atacante1;
    int numPlayer = 0;
    bool vivo = true;
    // -1 for red, +1 for blue: the attacker moves by -sentido along x.
    int sentido = 1;

    // Strength and life of each kind.
    struct Ficha {
        float fuerzaAtaque;
        float vida;
    };
    static Ficha FichaDe(TipoAtacante tipo);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    void MeAtacan(float fuerza);
    float Vida() const;

private:
    void Atacar();
};

}  // namespace G031_AtaqueDefensa
