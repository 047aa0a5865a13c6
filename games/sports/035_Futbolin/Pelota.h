#pragma once
// The table football's ball: kicked by impulses, served by a one-step push, never faster than 7.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace N035_Futbolin {

class Pelota : public engine::Component {
public:
    static constexpr const char* kTag = "G035_Pelota";
    static constexpr const char* kTagCampo = "G035_Campo";
    static constexpr float kVelocidadMaxima = 7;
    // Where the serve starts.
    static constexpr engine::Vector2 kSaque{0, -2.85f};

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<engine::AudioSource> aSourcePared;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Golpear(engine::Vector2 dir);
    void Sacar();
    static engine::Vector2 RotarVector2D(engine::Vector2 v, float angulo);
};

}  // namespace N035_Futbolin
