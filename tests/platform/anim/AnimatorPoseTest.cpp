// What a state shows: pictures held from key to key, colour and scale blended between keys,
// shown at once on Play, and values a state has no keys for left to the game.
#include <gtest/gtest.h>

#include "tests/platform/anim/AnimatorTestSupport.h"

using namespace engine;
using anim_test::AnimatorFixture;

namespace {
class AnimatorPoseTest : public AnimatorFixture {
protected:
    // The sprites are all the same rectangle and differ only in name, so the name tells which
    // picture is showing.
    static Sprite Named(const char* name) {
        Sprite sprite = Sprite::Shape(ShapeKind::Rectangle);
        sprite.name = name;
        return sprite;
    }
};
}  // namespace

TEST_F(AnimatorPoseTest, APictureSequenceSteppedThroughALoop) {
    animator->AddState("walk", 0.4f, true).SetSpriteSequence({Named("a"), Named("b"), Named("c"), Named("d")});
    struct Step {
        int tenths;
        const char* shown;
    };
    // Each picture lasts a tenth; the half-tenth offset keeps clear of the key boundaries.
    animator->Play("walk", -1, 0.125f);
    // The steps add up. Each tenth moves a quarter of the 0.4 s pass, from 0.125 through 0.375,
    // 0.625 and 0.875 to 1.125. Six more reach 2.625, which is 0.625 into the third pass and so
    // shows "c".
    const Step steps[] = {{0, "a"}, {1, "b"}, {1, "c"}, {1, "d"}, {1, "a"}, {6, "c"}};
    for (const Step& step : steps) {
        StepTenths(step.tenths);
        EXPECT_EQ(renderer->sprite.name, step.shown) << "at " << animator->GetCurrentStateInfo().normalizedTime;
    }
}

TEST_F(AnimatorPoseTest, ColourAndScaleBlendBetweenKeysAndHoldAtTheEnd) {
    AnimatorState& fade = animator->AddState("fade", 1.f, false);
    fade.colors.AddKey(0.f, Color(1, 1, 1, 1));
    fade.colors.AddKey(1.f, Color(1, 0, 0, 0));
    // The first scale key is at 0.5; before it, the state shows that key's value instead of
    // leaving the scale alone.
    fade.scales.AddKey(0.5f, Vector3(1, 1, 1));
    fade.scales.AddKey(1.f, Vector3(0, 0, 1));
    struct Step {
        int tenths;
        float alpha;
        float scale;
    };
    // The frames add up to 0, 3, 7 and 12 tenths. At 0.7 alpha is 1 - 0.7 = 0.3, and scale is 1 -
    // 0.2 / 0.5 = 0.6. At 1.2 both hold their last keys.
    const Step steps[] = {{0, 1.f, 1.f}, {3, 0.7f, 1.f}, {4, 0.3f, 0.6f}, {5, 0.f, 0.f}};
    for (const Step& step : steps) {
        StepTenths(step.tenths);
        SCOPED_TRACE(animator->GetCurrentStateInfo().normalizedTime);
        EXPECT_NEAR(renderer->color.a, step.alpha, 1e-4f);
        EXPECT_NEAR(renderer->color.g, step.alpha, 1e-4f);
        EXPECT_NEAR(object->transform().localScale().x, step.scale, 1e-4f);
        EXPECT_FLOAT_EQ(object->transform().localScale().z, 1.f);
    }
}

TEST_F(AnimatorPoseTest, PlayShowsTheNewStateAtOnce) {
    animator->AddState("idle", 1.f, true).SetSpriteSequence({Named("idle")});
    animator->AddState("zombie3", 1.f, true).SetSpriteSequence({Named("z3a"), Named("z3b")});
    // With two pictures the second begins at 0.5, so 0.6 must show it without a frame being
    // stepped.
    animator->Play("zombie3", -1, 0.6f);
    EXPECT_EQ(renderer->sprite.name, "z3b");
}

TEST_F(AnimatorPoseTest, WhatAStateHasNoKeysForStaysAsTheGameSetIt) {
    animator->AddState("idle", 1.f, true).SetSpriteSequence({Named("idle")});
    renderer->color = Color::red();
    object->transform().SetLocalScale({0.4f, 0.4f, 1.f});
    // Taken after the game's own scale is set. An unchanged version shows that the transform was
    // not written at all, not merely given the same value again.
    const uint64_t version = object->transform().version();
    StepTenths(5);
    EXPECT_EQ(renderer->color, Color::red());
    EXPECT_EQ(object->transform().localScale(), Vector3(0.4f, 0.4f, 1.f));
    EXPECT_EQ(object->transform().version(), version);
}

TEST_F(AnimatorPoseTest, AnUnchangingScaleIsNotWrittenAgainEachFrame) {
    animator->AddState("big", 1.f, true).scales.AddKey(0.f, Vector3(2, 2, 1));
    // The first frame may write the scale, so the version to compare with is read only after it.
    StepTenths(1);
    const uint64_t version = object->transform().version();
    StepTenths(5);
    EXPECT_EQ(object->transform().version(), version);
}

TEST_F(AnimatorPoseTest, PicturesWithoutASpriteRendererAreReportedOnce) {
    // This object gets an animator but no renderer. The ten frames cover both pictures, and the
    // warning must still come once, not once per picture or frame.
    Animator* bare = Make("Bare")->AddComponent<Animator>();
    bare->AddState("idle", 1.f, true).SetSpriteSequence({Named("a"), Named("b")});
    StepTenths(10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no sprite renderer"));
}
