#pragma once
// One player of the table football: all his rods move together with his button (up first, each
// release turns the next press round), or, for a bot, follow the ball with a reaction period and an
// error rate set by the level.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N035_Futbolin {

class Mando;

// A bot's reaction period, rod speed and error rate.
struct NivelBot {
    float frecuenciaReaccion;
    float velocidadMando;
    int porcentajeError;
};

class PlayerFutbolin : public engine::Component {
public:
    int numPlayer = 0;
    int sentido = 1;
    float velocidadMando = 6;
    bool pulsado = false;
    std::vector<int> mandosPlayer;
    std::vector<engine::Ref<engine::GameObject>> IA_futbolistas;
    bool IA_bajando = false;
    bool IA_subiendo = false;
    float IA_frecuenciaReaccion = 0.5f;
    float IA_temporizadorReaccion = 0;
    int IA_porcentajeError = 20;
    // The bot's values are taken the first step the seat is the bot's (a handed seat too).
    bool IA_preparado = false;

    static NivelBot NivelDe(bool single, int nivel);

    void Update() override;
    void FixedUpdate() override;

    // One step of every rod of the player: at velocidadMando over the frame for velocidad <= 0, else
    // at velocidad over the physics step; the outermost figure stops at the table's limit.
    void MoverMandos(float velocidad);
    // The bot's tracking toward the ball with the figure nearest to it.
    void IA_MoverMandos();
    void IA_Algoritmo2(float x, float y);

private:
    void IA_Preparar();
    void IA_Paso();
    Mando* MandoDe(int numero) const;
};

}  // namespace N035_Futbolin
