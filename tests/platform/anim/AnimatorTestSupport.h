#pragma once
// An object with a sprite renderer and an animator, stepped in frames of a tenth of a second.
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace anim_test {

class AnimatorFixture : public testing_support::EngineFixture {
protected:
    static constexpr float kTenth = 0.1f;

    void SetUp() override {
        EngineFixture::SetUp();
        Renew();
    }
    // A fresh animated object in place of the last one (for tables of cases).
    void Renew() {
        if (object) engine::Destroy(object);
        object = Make("Animated");
        renderer = object->AddComponent<engine::SpriteRenderer>();
        animator = object->AddComponent<engine::Animator>();
    }
    void StepTenths(int frames) { StepFrames(frames, kTenth); }
    std::string current() const { return animator->GetCurrentStateInfo().name; }

    engine::GameObject* object = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace anim_test
