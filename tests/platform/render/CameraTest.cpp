/*
 * Checks the arithmetic between world units, screen pixels and window pixels, and the choice of
 * the main camera. The camera tests change the fixture's camera or the screen size and compare
 * converted points with values worked out by hand, often converting back as well. The letterbox
 * tests need no fixture: they fit a 1280x720 drawing into windows of various shapes and map points
 * through the result. Screen coordinates have y pointing up, window coordinates have it pointing
 * down.
 */
#include "platform/render/Camera.h"

#include <gmock/gmock.h>

#include "platform/render/Letterbox.h"
#include "tests/platform/render/RenderFixture.h"

using engine::Camera;
using engine::Letterbox;
using engine::Vector2;
using engine::Vector3;
using testing_support::RenderFixture;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheVisibleWorld) {
    camera->transform().SetPosition({3, -2, -10});
    camera->orthographicSize = 4;
    // 720 pixels show 8 units: 90 pixels a unit; 1280 pixels show 14.22 units.
    struct Case {
        Vector2 screen;
        Vector2 world;
    } cases[] = {
        {{640, 360}, {3, -2}},
        {{0, 0}, {3 - 640.f / 90.f, -6}},
        {{1280, 720}, {3 + 640.f / 90.f, 2}},
        {{640 + 90, 360 + 45}, {4, -1.5f}},
    };
    // In the last case the point is 90 pixels right of the centre and 45 above it, which is 1 and
    // 0.5 units: (3 + 1, -2 + 0.5) = (4, -1.5).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen.x << "," << c.screen.y);
        // The z passed in is the distance ahead of the camera: -10 + 10 puts the point on the
        // plane z = 0, and converting back must return that same 10.
        const Vector3 world = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        ExpectNear({world.x, world.y}, c.world);
        EXPECT_FLOAT_EQ(world.z, 0.f);
        const Vector3 back = camera->WorldToScreenPoint(world);
        ExpectNear({back.x, back.y}, c.screen, 1e-2f);
        EXPECT_FLOAT_EQ(back.z, 10.f);
    }
}

TEST_F(CameraTest, RoundTripHoldsForAnySizeAndPosition) {
    struct Case {
        float orthographicSize;
        Vector3 position;
        Vector2 world;
    } cases[] = {{5, {0, 0, -10}, {1.5f, -2.25f}}, {0.5f, {100, 50, -1}, {100.2f, 49.9f}}, {40, {-7, 3, -10}, {-60, 30}}};
    for (const Case& c : cases) {
        camera->orthographicSize = c.orthographicSize;
        camera->transform().SetPosition(c.position);
        const Vector3 screen = camera->WorldToScreenPoint({c.world.x, c.world.y, 0});
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        // The tolerance grows with the view because one pixel covers more world: at size 40 it is
        // 80 / 720 = 0.11 units, at size 0.5 only 0.0014.
        ExpectNear({back.x, back.y}, c.world, 1e-3f * c.orthographicSize);
        const Vector3 viewport = camera->WorldToViewportPoint({c.world.x, c.world.y, 0});
        const Vector3 fromViewport = camera->ViewportToWorldPoint(viewport);
        ExpectNear({fromViewport.x, fromViewport.y}, c.world, 1e-3f * c.orthographicSize);
    }
}

TEST_F(CameraTest, FollowsTheDrawingSizeOfTheScreen) {
    // The camera must pick up the new size without being told. With orthographicSize 5 the top
    // right corner is 5 units up and 5 * 16 / 9 = 8.89 units right.
    engine::Screen::SetSize(640, 360);
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_EQ(camera->pixelHeight(), 360);
    EXPECT_NEAR(camera->aspect(), 16.f / 9.f, 1e-5f);
    // The same world corner lands on the screen corner at either size.
    const Vector3 world = camera->ScreenToWorldPoint({640, 360, 0});
    ExpectNear({world.x, world.y}, {5 * 16.f / 9.f, 5});
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabledOne) {
    engine::GameObject* otherObject = Make("Other");
    Camera* other = otherObject->AddComponent<Camera>();
    // The fixture's camera carries the tag at this point, so a second, untagged one does not
    // displace it.
    EXPECT_EQ(Camera::main(), camera);

    camera->gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), camera) << "no tagged camera: the first one";
    otherObject->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), other);

    // A disabled camera loses its claim even though it is tagged, and the untagged one takes over
    // again.
    other->SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    // Deactivating the object counts like disabling the camera. With no candidate left the answer
    // is null, which callers of main() have to expect.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, DestroyedCameraIsNoLongerMain) {
    // The Ref turns false once the camera is gone, whereas the fixture's raw pointer must not be
    // used after the frame step.
    engine::Ref<Camera> first(camera);
    // Destruction is completed by a later frame, but main() has to skip the camera from this call
    // on.
    engine::Destroy(&camera->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "pending destroy already";
    StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, ZeroOrthographicSizeDoesNotProduceNaN) {
    // A view of zero height would make the conversion divide by zero. The test rules out NaN only
    // and pins no particular result.
    camera->orthographicSize = 0;
    const Vector3 screen = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_FALSE(std::isnan(screen.x) || std::isnan(screen.y));
}

TEST(LetterboxTest, FitsTheDrawingInsideBars) {
    struct Case {
        Vector2 window;
        Vector2 origin;
        Vector2 size;
    } cases[] = {
        {{1280, 720}, {0, 0}, {1280, 720}},
        {{1920, 1080}, {0, 0}, {1920, 1080}},
        {{1000, 1000}, {0, 218.75f}, {1000, 562.5f}},  // bars above and below
        {{2000, 720}, {360, 0}, {1280, 720}},          // bars left and right
        {{100, 1}, {50 - 8 / 9.f, 0}, {16 / 9.f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window.x << "x" << c.window.y);
        // The smaller of the two ratios sets the scale. For 1000x1000 that is 1000 / 1280 =
        // 0.78125, so the picture is 562.5 high and each bar is (1000 - 562.5) / 2 = 218.75.
        const Letterbox box = Letterbox::Fit({1280, 720}, c.window);
        ExpectNear(box.viewportOrigin, c.origin, 1e-2f);
        ExpectNear(box.viewportSize, c.size, 1e-2f);
        // The viewport's corners are the drawing's corners.
        ExpectNear(box.WindowToLogical(box.viewportOrigin), {0, 0}, 1e-2f);
        ExpectNear(box.WindowToLogical(box.viewportOrigin + box.viewportSize), {1280, 720}, 1e-2f);
        ExpectNear(box.LogicalToWindow(box.WindowToLogical({7, 9})), {7, 9}, 1e-2f);
    }
}

TEST(LetterboxTest, WindowPointsBecomeScreenPixelsWithYUp) {
    const Letterbox box = Letterbox::Fit({1280, 720}, {1000, 1000});
    // The top-left corner of the picture is the screen's top-left: y = 720 with y up.
    ExpectNear(box.WindowToScreen({0, 218.75f}), {0, 720});
    // The window's centre is the picture's centre, where flipping y changes nothing: 720 - 360 =
    // 360.
    ExpectNear(box.WindowToScreen({500, 500}), {640, 360});
    // A tap on the bar below the picture lies below the screen.
    EXPECT_LT(box.WindowToScreen({500, 900}).y, 0.f);
}

TEST(LetterboxTest, DegenerateWindowDoesNotDivideByZero) {
    // An empty window gives a scale of zero, which the way back from window to drawing would
    // divide by.
    const Letterbox box = Letterbox::Fit({1280, 720}, {0, 0});
    const Vector2 mapped = box.WindowToLogical({0, 0});
    EXPECT_FALSE(std::isnan(mapped.x) || std::isnan(mapped.y));
}

}  // namespace
