#pragma once
// The platform shooter: fighters run, jump and shoot each other on platforms, each with a stick. A
// person whose stick sits on the far side plays upside down, his gravity reversed, on his own
// platforms; bots stand the right way up and hunt player 0. The camera follows the fighters still in
// play. Single has no end; a Device game ends when at most one person is left, every person ranked
// with the same lives.
#include <vector>

#include "games/common/JuegoBase.h"

namespace Comun {
class PoolDinamico;
}

namespace N040_LuchaPlataformas {

class PlayerLucha;

class G040_LuchaPlataformas : public Comun::Juego<G040_LuchaPlataformas> {
public:
    static constexpr int kJuegoID = 40;
    static inline engine::Ref<G040_LuchaPlataformas> instance;
    static constexpr const char* kTagJugador = "G040_PlayerLucha";
    static constexpr const char* kTagObstaculo = "G040_Obstaculo";
    // How far the camera's target may stray from the middle of the arena.
    static constexpr float kLimiteCamaraX = 14;
    static constexpr float kLimiteCamaraY = 2.9f;
    // The floor's top lies this far below y 0 and the ceiling's underside as far above it.
    static constexpr float kAlturaSuelo = 4.6f;

    engine::Ref<Comun::PoolDinamico> poolBalas;
    // World edges of the first screen, taken at creation.
    float bordeIzquierdo = 0, bordeDerecho = 0, bordeSuperior = 0, bordeInferior = 0;
    // World x of the screen's sides as the camera moves, refreshed after every frame's updates.
    float bordeDerechoCamara = 0, bordeIzquierdoCamara = 0;
    std::vector<engine::Ref<PlayerLucha>> arrayJugadores;
    std::vector<bool> arrayMuertos;
    int muertosDispositivo = 0;
    int muertosBot = 0;
    // The lives written into the standings; nothing takes them away.
    int numeroDeVidas = 5;

    const Comun::FichaJuego& Ficha() const override;

    // The fighter of a seat; null when there is none.
    PlayerLucha* Luchador(int n) const;
    // A fighter was destroyed (once per fighter): a Device game ends when at most one person is left.
    void Morir(int numPlayer);
    // The Device standings and the end menu.
    void OrdenarJugadores() { Terminar(); }
    // Where a fighter starts: on his side's floor, within the first screen and between the sticks.
    static engine::Vector2 PosicionSalida(int n, int sentido);

    void LateUpdate() override;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void AlContinuar() override;

private:
    void SeguirConCamara();
};

}  // namespace N040_LuchaPlataformas
