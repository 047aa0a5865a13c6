#pragma once
// A life bar on a sprite: holds a health value and shows the remaining share of the maximum as the
// sprite's width and as one of five colours, cyan when healthy down to red. Owners write `vida`.
#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class SpriteRenderer;
}

namespace Comun {

// What tells one game's bar from another's.
struct FormaBarraVida {
    // Written when the component is created.
    float vidaMaxima = 1;
    float escalaXOriginal = 13;
    // Written when the scene starts, when given.
    std::optional<float> vidaAlEmpezar;
    std::optional<float> vidaMaximaAlEmpezar;
    std::optional<float> escalaXAlEmpezar;
    // The frames the bar is refreshed in; every frame when empty.
    std::function<bool()> actualizarSi;
    // Whether the game may refill the bar with CogerVida.
    bool conCogerVida = true;
};

class BarraVida : public engine::Component {
public:
    float vida = 0;
    // Kept positive: a bar with no maximum reads as empty.
    float vidaMaxima = 1;
    // The sprite's x scale at full health.
    float escalaXOriginal = 13;

    BarraVida() = default;
    explicit BarraVida(FormaBarraVida forma) : forma(std::move(forma)) {}
    FormaBarraVida forma;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ConfigurarVida(float num);
    // Full refill; logged and ignored in a form without it.
    void CogerVida();

    // The colour of a share of the maximum.
    static engine::Color ColorDe(float r);
    // Share of the maximum after limiting; 0 when the maximum is not positive.
    float Proporcion() const;

private:
    engine::Ref<engine::SpriteRenderer> sprite;
};

}  // namespace Comun
