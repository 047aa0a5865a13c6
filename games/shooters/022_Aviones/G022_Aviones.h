#pragma once
// The plane flight: every player flies a small plane with one button; holding it gives thrust and lift
// and pulls the nose up, letting go lets the plane fall with its nose following the fall. Planes leaving
// one side come back at the other. No clock, no score, no end: the pause menu is the way out. Bots are
// made but never press.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Layers.h"

namespace N022_Aviones {

class PlayerAvion;

class G022_Aviones : public Comun::Juego<G022_Aviones> {
public:
    static constexpr int kJuegoID = 22;
    static inline engine::Ref<G022_Aviones> instance;
    static constexpr int kCapaAviones = engine::Layers::miLayer0;

    // World x of the screen's left and right edges, taken at creation.
    float bordeIzquierdo = 0;
    float bordeDerecho = 0;
    // Made at creation; nothing writes it further.
    std::vector<int> arrayPuntos;
    std::vector<engine::Ref<PlayerAvion>> arrayJugadores;

    const Comun::FichaJuego& Ficha() const override;

    // The plane of a seat; null when there is none.
    PlayerAvion* Avion(int n) const;
    // Where each of n planes starts: spread across the screen, at staggered heights.
    static engine::Vector2 PosicionSalida(int n, int total);

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
};

}  // namespace N022_Aviones
