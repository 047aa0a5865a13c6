#pragma once
// One archer: his stick walks him sideways along his row, pushed up or down it charges the power bar,
// and let go it shoots along the bow, which spins all the time. His bot walks to random spots and now
// and then aims at a rival, shooting when the spinning bow comes round to him.
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace Comun {
class BarraFuerza;
}

namespace N025_Arqueros {

enum class EstadoArquero { idle = 0, desplazando = 1, disparando = 2 };

class PlayerArquero : public engine::Component {
public:
    static constexpr const char* kTag = "G025_PlayerArquero";

    EstadoArquero estadoArquero = EstadoArquero::idle;
    float velocidadRotacion = -250;
    engine::Ref<engine::GameObject> arco;
    int numPlayer = 0;
    // A bot's archer (its arrows do not hurt bots).
    bool bot = false;
    // Steered by the bot code: a bot, or a person's seat handed to the bot.
    bool pilotadoPorBot = false;
    float espaciadoFlechas = 0.5f;
    float timeSiguienteFlecha = 0;
    float velocidad = 1;
    engine::Ref<Comun::BarraFuerza> barraFuerzaScript;
    float accurateBordes = 0.5f;
    int IA_porcentajeAtaque = 20;
    engine::Vector2 IA_posicionObjetivo{0, 0};
    float IA_posXDesplazamiento = 0;
    float IA_velocidadRotacion = -250;
    float IA_velocidad = 1;
    float IA_umbralDisparo = 20;

    void Start() override;
    void Update() override;

    void UpdateIA();
    // Shoots with the power shown on the bar; false (still charging) when no arrow is free.
    bool DispararFlecha();

private:
    void Cargar();
};

}  // namespace N025_Arqueros
