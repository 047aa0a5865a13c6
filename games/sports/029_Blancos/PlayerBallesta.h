#pragma once
// One crossbow: it rides its closed route while the game says so, its bow sweeping between straight
// down and straight up; an arrow loads 0.8 s after each shot, the player's button held charges the
// power bar and the release shoots along the bow.
#include "platform/core/BezierPath.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Comun {
class BarraFuerza;
}

namespace N029_Blancos {

class Flecha;

enum class EstadoArquero { idle = 0, cargado = 1, disparando = 2 };

class PlayerBallesta : public engine::Component {
public:
    EstadoArquero estadoArquero = EstadoArquero::idle;
    // Degrees per second of the bow's sweep, and its way now (+1 up, -1 down).
    float velocidadRotacion = 150;
    int sentidoRotacion = 1;
    engine::Ref<engine::GameObject> arco;
    int numPlayer = 0;
    bool bot = false;
    float espaciadoFlechas = 0.8f;
    float timeSiguienteFlecha = 0;
    engine::Ref<Comun::BarraFuerza> barraFuerzaScript;
    // The arrow lying on the bow.
    engine::Ref<Flecha> flechaScriptActual;
    engine::Ref<engine::BezierPath> ruta;
    engine::EndOfPath end = engine::EndOfPath::Loop;
    float dstTravelled = 0;
    float speed = 1;

    void Start() override;
    void Update() override;

    // Takes a free arrow onto the bow; false (tried again next frame) when the pool has none.
    bool CargarFlecha();
    // Shoots the loaded arrow with the power shown on the bar.
    void DispararFlecha();
    // The bow's angle in [0, 360).
    float AnguloArco() const;

private:
    void Barrer(float dt);
};

}  // namespace N029_Blancos
