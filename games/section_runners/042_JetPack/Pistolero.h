#pragma once
// A gunner in a section: he starts shooting when he comes into view from the right and stops once he
// has left it on the left; every frecuenciaDisparo seconds a bullet leaves his muzzle (child 0) up and
// back toward the players (down and back from a ceiling).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace N042_JetPack {

class Pistolero : public engine::Component {
public:
    static constexpr float kAnguloDisparo = 135;

    bool disparando = false;
    // Game time of the next shot.
    float temporizadorDisparo = 0;
    float frecuenciaDisparo = 1.7f;
    engine::Ref<engine::AudioSource> aSource;

    void Start() override;
    void Update() override;
};

}  // namespace N042_JetPack
