// Parenting keeps world poses, child order is identity, local/world conversions agree.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
using TransformTest = testing_support::EngineFixture;

// Turning by an angle goes through sines and cosines in floating point, so results are compared
// within a tolerance and not for equality.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    GameObject* parent = Make("P");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = Make("C");
    child->transform().SetPosition({10, 2, 0});
    // The child sits (0, 2, 0) from the parent in the world. Undoing the 90 degree turn gives (2,
    // 0, 0), undoing the scale of 2 gives the local (1, 0, 0).
    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {10, 2, 0});
    ExpectNear(child->transform().localPosition(), {1, 0, 0});
    // The same steps forwards: (1, 0, 0) is scaled to (2, 0, 0), then turned to (0, 2, 0).
    parent->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 2, 0});

    GameObject* other = Make("O");
    other->transform().SetLocalPosition({1, 0, 0});
    // With false the local (1, 0, 0) is kept and the world position changes instead.
    other->transform().SetParent(&parent->transform(), false);
    ExpectNear(other->transform().position(), {0, 2, 0});
}

TEST_F(TransformTest, SiblingIndexAndChildLookups) {
    GameObject* parent = Make("P");
    GameObject* a = Make("A", &parent->transform());
    GameObject* b = Make("B", &parent->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    // B moves to index 0 and pushes A to 1.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    // An index past the last child gives null.
    EXPECT_EQ(parent->transform().GetChild(5), nullptr);
    EXPECT_EQ(parent->transform().Find("A"), &a->transform());
    EXPECT_EQ(parent->transform().childCount(), 2);
    // The search starts at the object itself, so it finds A's own Transform before P's.
    EXPECT_EQ(a->GetComponentInParent<Transform>(), &a->transform());
}

TEST_F(TransformTest, RotateAndDirections) {
    GameObject* object = Make("R");
    object->transform().Rotate({0, 0, 90});
    ExpectNear(object->transform().right(), {0, 1, 0});
    ExpectNear(object->transform().up(), {-1, 0, 0});
    // Moves along the object's own axes: its x axis now points along world y.
    object->transform().Translate({1, 0, 0});
    ExpectNear(object->transform().position(), {0, 1, 0});
    EXPECT_NEAR(object->transform().eulerAngles().z, 90.f, 1e-3);
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant) {
    GameObject* parent = Make("P");
    GameObject* child = Make("C", &parent->transform());
    // Refused, as it would close a loop; both existing links stay as they were.
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
}
