#pragma once
// A checkpoint of a section: a trigger area that offers its position to every runner crossing it,
// with the waypoint list a bot resumes from after a fall.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N039_FallChicos {

class NodosPath;

class PuntoControl : public engine::Component {
public:
    static constexpr const char* kTagJugador = "G039_Player";

    engine::Ref<NodosPath> nodoPuntoControl;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace N039_FallChicos
