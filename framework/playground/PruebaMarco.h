#pragma once
// The playground scene of the framework: one to six players in their colours with their seat controls
// (buttons or sticks) and scoreboards; each board counts its player's presses. Kept for tests and trials.
#include <array>

#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

class PruebaMarco : public engine::Component {
public:
    static constexpr int kMaxJugadores = 6;

    engine::Ref<ControlBotones> controlBotones;
    engine::Ref<ControlJoystick> controlJoystick;
    engine::Ref<Marcadores> marcadores;
    std::array<engine::Ref<engine::SpriteRenderer>, kMaxJugadores> fichas;

    void Start() override;
    void Update() override;

    int Pulsaciones(int jugador) const;
    int numeroJugadores() const { return numeroJugadores_; }

private:
    bool Presionado(int jugador) const;

    int numeroJugadores_ = 0;
    std::array<int, kMaxJugadores> pulsaciones{};
    std::array<bool, kMaxJugadores> presionadoAntes{};
};

// Scene builders: with one button per player, or with one stick per player.
void BuildPruebaMarcoScene(engine::Scene& scene);
void BuildPruebaMarcoJoystickScene(engine::Scene& scene);
