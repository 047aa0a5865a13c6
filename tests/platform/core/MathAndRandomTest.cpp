// The math helpers' conventions, names read as numbers, and the seeded generator.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/NameParams.h"
#include "platform/core/Random.h"

using namespace engine;

// Pins down number handling where several answers would be reasonable: how halves round, which way
// angles count, whether a blend is clamped, what an unreadable field gives and which ends a random
// range includes. Each check feeds fixed input and compares the result, with a tolerance where
// rounding can creep in. The random test works on one global generator, so it seeds it before
// relying on a sequence.
TEST(Mathf, ConventionsTheGamesRelyOn) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.f);
    EXPECT_NEAR(Mathf::Atan2Deg(1, 0), 90.f, 1e-4);
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.f, 1e-4);
}

TEST(Mathf, SmoothDampReachesTargetWithCarriedVelocity) {
    float velocity = 0, value = 0;
    // The velocity is passed by reference and must live across the calls. 300 steps of 1/60 s make
    // 5 s, over sixteen times the smoothing time of 0.3 s.
    for (int i = 0; i < 300; ++i) value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.f / 60);
    EXPECT_NEAR(value, 10.f, 1e-3);
    EXPECT_NEAR(velocity, 0.f, 1e-2);
}

TEST(Vec2, AnglesRotationAndNormalising) {
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {0, 1}), 90.f, 1e-4);
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {0, -1}), -90.f, 1e-4);
    EXPECT_NEAR(Vec2::Angle({1, 0}, {-1, 0}), 180.f, 1e-3);
    const Vector2 turned = Vec2::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.f, 1e-6);
    EXPECT_NEAR(turned.y, 1.f, 1e-6);
    // A zero vector comes back as zero instead of being divided by its length.
    EXPECT_EQ(Vec2::Normalized({0, 0}), Vector2(0, 0));
    EXPECT_NEAR(Vec2::Magnitude(Vec2::Normalized({3, 4})), 1.f, 1e-6);
}

TEST(Quat, EulerRoundTripAndMirrorTurns) {
    const Vector3 cases[] = {{0, 0, 30}, {0, 180, 0}, {180, 0, 0}, {10, 20, 30}, {0, 0, 270}};
    for (const Vector3& euler : cases) {
        const Quaternion q = Quat::Euler(euler);
        const Quaternion back = Quat::Euler(Quat::EulerAngles(q));
        // Compares rotations and not angles, since (180, 0, 0) and (0, 180, 180) are the same
        // turn. The absolute value is needed because q and -q also describe one rotation.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.f, 1e-4) << euler.x << "," << euler.y << "," << euler.z;
    }
    // A half turn about y mirrors x: (1,0,0) maps to (-1,0,0).
    const Vector3 mirrored = Quat::Euler(0, 180, 0) * Vector3(1, 0, 0);
    EXPECT_NEAR(mirrored.x, -1.f, 1e-5);
    const Quaternion halfway = Quat::Slerp(Quat::identity(), Quat::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(Quat::EulerAngles(halfway).z, 45.f, 1e-3);
    // Halfway, the straight blend points the same way as the arc, so both give 45 degrees.
    EXPECT_NEAR(Quat::EulerAngles(Quat::Lerp(Quat::identity(), Quat::Euler(0, 0, 90), 0.5f)).z, 45.f, 1e-3);
}

TEST(NameParams, FieldsBeforeTheFirstUnderscoreInTheInvariantCulture) {
    struct Case {
        const char* name;
        std::vector<float> fields;
    } cases[] = {
        {"2.5,3,-1_Suelo", {2.5f, 3.f, -1.f}},
        {"1,x,4_Suelo_b", {1.f, 0.f, 4.f}},
        {"Suelo", {0.f}},
        {"3,5", {3.f, 5.f}},
        {"2,5_Floor", {2.f, 5.f}},
        {"_Floor", {0.f}},
    };
    for (const auto& c : cases) {
        // A field that is no number reads as 0 but keeps its place, as in "1,x,4". The comma
        // always separates fields, so "3,5" is two numbers and not 3.5.
        EXPECT_EQ(NameParams::Fields(c.name), c.fields) << c.name;
        for (size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(NameParams::Field(c.name, i), c.fields[i]) << c.name;
    }
    // An index past the last field gives 0 as well.
    EXPECT_EQ(NameParams::Field("1,2_a", 5), 0.f);
    int value = 0;
    // Trailing letters make the whole parse fail, while blanks around the number are accepted.
    EXPECT_FALSE(NameParams::TryParseInt("12a", value));
    EXPECT_TRUE(NameParams::TryParseInt(" 12 ", value));
    EXPECT_EQ(value, 12);
}

TEST(Random, SeededRepeatsAndIntRangeExcludesTheTop) {
    Random::InitState(99);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
    // The same seed again has to replay the first fifty values.
    Random::InitState(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 1000), first[size_t(i)]);
    bool sawLow = false;
    for (int i = 0; i < 10000; ++i) {
        // The whole-number range leaves out its top, so only 3 and 4 may come; the float range
        // below may touch both ends.
        const int v = Random::Range(3, 5);
        ASSERT_TRUE(v == 3 || v == 4);
        sawLow |= v == 3;
        const float f = Random::Range(1.f, 2.f);
        ASSERT_TRUE(f >= 1.f && f <= 2.f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
