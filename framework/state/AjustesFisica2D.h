#pragma once
// The three global 2D physics settings the games change and the options screen puts back:
// gravity, bounce velocity threshold and default contact offset (Physics2D's statics).
#include "platform/core/Types.h"
#include "platform/physics/Physics2D.h"

struct AjustesFisica2D {
    engine::Vector2 gravedad = engine::Physics2D::kDefaultGravity;
    float umbralVelocidadRebote = engine::Physics2D::kDefaultVelocityThreshold;
    float defaultContactOffset = engine::Physics2D::kDefaultContactOffset;

    // The engine's settings now.
    static AjustesFisica2D Actuales();
    // Makes these the engine's settings.
    static void Aplicar(const AjustesFisica2D& ajustes);
    // Back to the engine's starting values (tests).
    static void Restablecer() { Aplicar(AjustesFisica2D()); }

    bool operator==(const AjustesFisica2D&) const = default;
};
