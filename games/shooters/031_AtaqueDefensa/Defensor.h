#pragma once
// A defender of the lane game, standing on one cell of its side's half: a producer leaves a coin every
// 10 s, the two guns shoot along the row, the walls only soak blows, a bomb blasts the 3 x 3 square
// about it after 3 s, a mine arms after 15 s and blasts when hit, and an amplifier strengthens its own
// side's bullets that pass through it.
#include "games/shooters/031_AtaqueDefensa/TiposUnidad.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine
namespace Comun {
class BarraVida;
}

namespace G031_AtaqueDefensa {

class Defensor : public engine::Component {
public:
    engine::Ref<Comun::BarraVida> barraVida;
    engine::TemplateRef explosionGO;
    engine::Ref<engine::SpriteRenderer> sprite;
    float proximaPrima = 0;
    float frecuenciaPrima = 10;
    float proximaBala1 = 0;
    float frecuenciaProximaBala1 = 6;
    float proximaBala2 = 0;
    float frecuenciaProximaBala2 = 3;
    float temporizadoMina = 15;
    bool activadaMina = false;
    float proximoParpadeoMina = 0;
    float frecuenciaParpadeoMina = 0.5f;
    float temporizadorBomba = 3;
    float proximoParpadeoBomba = 0;
    float frecuenciaParpadeoBomba = 0.5f;
    float sumaFuerzaAtaque = 0.5f;
    TipoDefensor tipoDefensor = TipoDefensor::productor;
    int numPlayer = 0;

    // The life of a kind placed as a defender; 0 for the tools.
    static float VidaDe(TipoDefensor tipo);
    // The bullets' height above a second gun's cell.
    static constexpr float kAlturaBala2 = 0.1f;
    // How much an amplifier's box narrows, and how far it moves towards the opponent.
    static constexpr float kEstrechamientoAmplificador = 0.2f;
    static constexpr float kDesplazamientoAmplificador = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    void MeAtacan(float fuerzaAtaque);
    float Vida() const;

private:
    void Disparar(float altura);
    void Parpadear(float& proximoParpadeo, float frecuencia);
    void ExplotarBomba();
    void ExplotarMina();
    void CrearExplosion(float escala);
};

}  // namespace G031_AtaqueDefensa
