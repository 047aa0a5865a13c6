#pragma once
// The world edges of what a camera sees (the screen's corners through it).
namespace engine {
class Camera;
}

namespace Comun {

struct BordesVista {
    float izquierdo = 0;
    float derecho = 0;
    float inferior = 0;
    float superior = 0;

    float Ancho() const { return derecho - izquierdo; }
    float Alto() const { return superior - inferior; }

    // Through the given camera, or the main camera when null; all 0 (and logged once) without one.
    static BordesVista De(const engine::Camera* camara = nullptr);
};

}  // namespace Comun
