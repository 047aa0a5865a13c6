#pragma once
// A cup of the shell game: stands on its column, or swaps with another along a quarter arc, a straight
// run at the arc's height and a last quarter arc, so the two cups of a swap pass at different heights.
// Child 0 is the ball it covers, in the colour of the player whose ball it holds.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace G024_Vaso {

class Vaso : public engine::Component {
public:
    enum class EstadoVaso { reposo = 0, inicial = 1, central = 2, final = 3 };

    EstadoVaso estadoVaso = EstadoVaso::reposo;
    int numVaso = 0;
    // The column it stands on or moves from; the column it moves to.
    int origen = 0;
    int destino = 0;
    float radio = 0.5f;
    float anguloActual = 0;
    bool primeraEjecucion = true;
    float signo = 1;
    int playerPelota = -1;
    engine::Ref<engine::SpriteRenderer> sprPelota;

    void Awake() override;
    void Start() override;
    void Update() override;

    // -1: no ball (white); else the player's ball in his colour.
    void EstablecerPlayerPelota(int player);
    void IniciarMovimiento(int nuevoDestino, float nuevoSigno);
    // Arrived and settled: one less cup moving.
    void VasoEnDestino();

private:
    void Mover(float dt);
    void Cambiar(EstadoVaso estado);
};

}  // namespace G024_Vaso
