#pragma once
// The joystick dogfight: small ships steered by sticks fire on their own along the way they face and
// lose 10 of their 100 life points at each hit. Power-ups drift across: faster weapons and a shield.
// Single: player 0 against one bot more every four levels, won when every bot is destroyed. Device:
// 1 to 6 humans and the chosen bots; the last human still flying wins.
#include <vector>

#include "games/common/JuegoBase.h"
#include "games/common/PoolDinamico.h"
#include "platform/core/Types.h"

namespace N043_DueloNaves {

class PlayerNaveDuelo;

class G043_DueloNaves : public Comun::Juego<G043_DueloNaves> {
public:
    static constexpr int kJuegoID = 43;
    static inline engine::Ref<G043_DueloNaves> instance;

    // The ships by player number.
    std::vector<engine::Ref<PlayerNaveDuelo>> arrayJugadores;
    int muertosDispositivo = 0;
    int muertosBot = 0;
    engine::TemplateRef prefabExplosion;
    engine::Ref<engine::GameObject> explosionesGO;
    float bordeDerecho = 8, bordeIzquierdo = -8, bordeSuperior = 5, bordeInferior = -5;
    engine::Ref<Comun::PoolDinamico> poolBalas;
    engine::TemplateRef prefabMejoras;
    engine::Ref<engine::GameObject> mejorasGO;
    // The game time at which the next power-up is made.
    float temporizadorMejoras = 0;

    const Comun::FichaJuego& Ficha() const override;

    // A ship whose life ran out (once per ship; nothing once the game has ended).
    void Morir(int numPlayer);
    // The ship of a seat; null when there is none.
    PlayerNaveDuelo* Nave(int n) const;
    // Ships in the game, and the humans among them.
    int jugadoresTotales() const { return Total(); }
    int jugadoresDevice() const { return plazas().humanos; }
    int jugadoresBot() const { return plazas().bots; }

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    bool DebeTerminar() const override;
    std::vector<int> OrdenSupervivientes() const override;
    void AlContinuar() override;

private:
    void ColocarJugadores();
    // The ship types, one per player and none twice.
    std::vector<int> tiposNave_;
};

}  // namespace N043_DueloNaves
