/*
 * Draws real pictures with the SDL painter into an offscreen target and checks the pixels. One
 * test sends a whole scene through camera, sorting and render system, saves it as PNG and probes
 * the loaded file. The others call the painter directly to test tint, clip, mirroring and text
 * measuring, then read the pixels back. Shapes are compared by colour at chosen points, while
 * glyphs, whose exact look depends on the font, are only counted as marked pixels.
 */
#include "platform/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using engine::Color;
using engine::ShapeKind;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// Channels run from 0 to 255 and are held as int, so that operator<< prints them as numbers and
// not as characters.
struct Rgba {
    int r, g, b, a;
};

// Channels within a few steps of each other (the software rasteriser rounds its own way).
MATCHER_P(NearColor, expected, "") {
    const int tolerance = 6;
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

// GoogleTest uses this to print a colour when NearColor fails. Without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Rgba Byte(Color c) { return {c.rByte(), c.gByte(), c.bByte(), c.aByte()}; }

// A 320 x 180 offscreen picture of a small scene: 18 pixels per world unit, the origin at (160, 90).
class SnapshotTest : public testing_support::EngineFixture {
protected:
    // In bytes this is (51, 102, 204). No channel is 0 or 255, so it differs from the pure colours
    // of the shapes.
    static constexpr Color kBackground{0.2f, 0.4f, 0.8f, 1};

    void SetUp() override {
        EngineFixture::SetUp();
        // The screen and the offscreen target get the same size, so positions computed by the
        // camera are also pixels of the picture.
        engine::Screen::SetSize(320, 180);
        painter = engine::SdlPainter::CreateOffscreen(320, 180);
        ASSERT_NE(painter, nullptr);
        // Graphics gets a plain pointer, and the fixture keeps ownership. TearDown has to withdraw
        // it before the painter is destroyed with the fixture.
        engine::Graphics::SetPainter(painter.get());
        system = std::make_shared<engine::RenderSystem>();
        engine::Engine::AddSystem(system);
        engine::GameObject* cameraObject = Make("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = kBackground;
    }
    void TearDown() override {
        engine::Graphics::SetPainter(nullptr);
        engine::Engine::RemoveSystem(system.get());
        EngineFixture::TearDown();
        // Returns to the 720 pixel height on which the 72 pixels per unit of other renderer tests
        // are based.
        engine::Screen::SetSize(1280, 720);
    }
    SpriteRenderer* Add(const char* name, Sprite sprite, Vector3 position, const char* layer = "Default",
                        int order = 0) {
        engine::GameObject* object = Make(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->sortingLayerName = layer;
        renderer->sortingOrder = order;
        return renderer;
    }
    // Rows follow each other without padding, 4 bytes a pixel. Nothing checks the range, so x and
    // y must lie inside the picture and width must be that of the buffer.
    static Rgba At(const std::vector<unsigned char>& pixels, int width, int x, int y) {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Pixels in a box that differ clearly from the background.
    static int Marked(const std::vector<unsigned char>& pixels, int x0, int y0, int x1, int y1) {
        // The right and bottom edges are excluded. The three channel differences are added up and
        // must exceed 60, so slight rounding of the background does not count. Rows are taken to
        // be 320 pixels long.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba c = At(pixels, 320, x, y);
                const Rgba bg = Byte(kBackground);
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 60) ++count;
            }
        return count;
    }

    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::RenderSystem> system;
};

// A world point (x, y) lands at pixel (160 + 18x, 90 - 18y), so the square at (-5, 0) is probed at
// (70, 90). The probes come in pairs where a shape's extent matters: one inside, one just beyond
// its edge.
TEST_F(SnapshotTest, SmallSceneLandsWhereTheCameraPutsIt) {
    Add("red square", Sprite::Shape(ShapeKind::Rectangle, {2, 2}, Color::red()), {-5, 0, 0});
    Add("green circle", Sprite::Shape(ShapeKind::Circle, {3, 3}, Color::green()), {3, 2, 0});
    // A black square drawn in front by order, a white one in front by layer: the layer wins.
    Add("white front", Sprite::Shape(ShapeKind::Rectangle, {2, 2}, Color::white()), {6, -2, 0}, "Frente-1", 0);
    // Added later and with order 100, so both the order of creation and sortingOrder favour black.
    // Only the layer can put white on top.
    Add("black default", Sprite::Shape(ShapeKind::Rectangle, {2, 2}, Color::black()), {6, -2, 0}, "Default", 100);
    Add("see-through red", Sprite::Shape(ShapeKind::Rectangle, {2, 2}, Color(1, 0, 0, 0.5f)), {-1, 2, 0});
    Add("turned bar", Sprite::Shape(ShapeKind::Rectangle, {4, 0.5f}, Color::black()), {-1, -2.5f, 0})
        ->transform()
        .SetRotation(engine::Quat::Euler(0, 0, 90));
    Add("runner", Sprite::Emoji("🏃", 2), {-7, -3.5f, 0});
    Add("label", Sprite::Text("HI", {2, 1}, Color::white()), {7, 3.5f, 0});
    auto* line = Make("line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-8, -4.5f, 0}, {8, -4.5f, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = Color::yellow();
    StepFrames(1);

    const std::string path = (std::filesystem::path(testing::TempDir()) / "render_snapshot.png").string();
    ASSERT_TRUE(painter->SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Brings the loaded image to bytes in the order R, G, B, A, whatever format the loader chose,
    // so it can be compared with ReadPixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 320);
    ASSERT_EQ(rgba->h, 180);
    // Copied row by row because a surface's pitch may be larger than 320 * 4. The packed buffer
    // has no such padding.
    std::vector<unsigned char> file(size_t(320) * 180 * 4);
    for (int y = 0; y < 180; ++y)
        std::memcpy(&file[size_t(y) * 320 * 4], static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch, 320 * 4);
    SDL_FreeSurface(rgba);
    // An exact comparison, with no tolerance. It lets the probes below read the file and still
    // speak for the painter's own pixels.
    EXPECT_EQ(file, painter->ReadPixels()) << "the PNG holds the frame as drawn";

    // The expected values follow from the scene. Half red over the background is (0.5 * 255 + 0.5
    // * 51, 51, 102) = (153, 51, 102). The circle has a radius of 27 pixels, and a point 25 left
    // and 25 up is about 35 away: in its box but off its curve. The turned bar is 9 pixels wide,
    // so 10 to the side is background, whereas an unturned bar would reach 36.
    struct Probe {
        const char* what;
        int x, y;
        Rgba expected;
    } probes[] = {
        {"background corner", 2, 2, Byte(kBackground)},
        {"red square centre (-5, 0)", 70, 90, {255, 0, 0, 255}},
        {"just outside the red square", 70 + 20, 90, Byte(kBackground)},
        {"green circle centre (3, 2)", 214, 54, {0, 255, 0, 255}},
        {"inside the circle's box, outside its curve", 214 - 25, 54 - 25, Byte(kBackground)},
        {"white on the front layer hides black", 268, 126, {255, 255, 255, 255}},
        {"half red over blue", 142, 54, {153, 51, 102, 255}},
        {"turned bar stands upright", 142, 135, {0, 0, 0, 255}},
        {"turned bar is narrow", 142 + 10, 135, Byte(kBackground)},
        {"yellow line along the bottom", 160, 171, Byte(Color::yellow())},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_THAT(At(file, 320, probe.x, probe.y), NearColor(probe.expected));
    }
    // Text and emoji come from the fonts: check that they left marks inside their boxes.
    EXPECT_GT(Marked(file, 268, 18, 286, 36), 20) << "label \"HI\" around (286, 27)";
    // A 2 unit emoji covers about 36 x 36 pixels, so 200 marked pixels ask for a real figure and
    // not a few stray dots.
    EXPECT_GT(Marked(file, 16, 136, 52, 172), 200) << "runner emoji around (34, 153)";
}

TEST_F(SnapshotTest, TintAndClipApplyToTheOffscreenPicture) {
    painter->Clear(Color::black());
    // The clip covers the left half, while the white shape drawn next covers the whole picture.
    // The right half must therefore stay black.
    painter->SetClip({0, 0}, {160, 180});
    painter->FillShape({}, {160, 90}, {320, 180}, 0, Color::white());
    // An empty size lifts the clip. Otherwise the emoji, which lies wholly in the right half,
    // would be cut away and its tint would go untested.
    painter->SetClip({0, 0}, {0, 0});
    painter->DrawEmoji("🏃", {240, 90}, {80, 80}, 0, Color(0, 0, 0, 1));
    const auto pixels = painter->ReadPixels();
    EXPECT_THAT(At(pixels, 320, 100, 90), NearColor(Rgba{255, 255, 255, 255}));
    EXPECT_THAT(At(pixels, 200, 90, 90), NearColor(Rgba{0, 0, 0, 255})) << "clipped away";
    // A black tint leaves only black (or nothing) where the emoji is.
    for (int x = 200; x < 280; x += 4) {
        const Rgba c = At(pixels, 320, x, 90);
        // The three channels together may reach only 12, which leaves room for rounding but not
        // for an untinted emoji or for white that got past the clip.
        EXPECT_LE(c.r + c.g + c.b, 12) << x;
    }
}

TEST_F(SnapshotTest, FlippedEmojiIsTheMirrorImage) {
    painter->Clear(Color::black());
    painter->DrawEmoji("🏃", {80, 90}, {120, 120}, 0, Color::white());
    // The last argument asks for the horizontal flip. The centres 80 and 240 lie equally far from
    // the middle of the picture, so the two emoji should mirror each other across it.
    painter->DrawEmoji("🏃", {240, 90}, {120, 120}, 0, Color::white(), true);
    const auto pixels = painter->ReadPixels();
    int mismatches = 0, marked = 0;
    for (int y = 30; y < 150; ++y)
        for (int x = 20; x < 140; ++x) {
            // Column x has its mirror at 319 - x: 20 pairs with 299 and 139 with 180.
            const Rgba left = At(pixels, 320, x, y), right = At(pixels, 320, 319 - x, y);
            marked += left.r + left.g + left.b > 30;
            mismatches += std::abs(left.r - right.r) + std::abs(left.g - right.g) + std::abs(left.b - right.b) > 12;
        }
    EXPECT_GT(marked, 2000) << "the glyph was drawn";
    // Allows under 2 percent of the marked pixels to differ, since edges may be smoothed
    // differently when flipped. With 2001 marked pixels the limit is 40.
    EXPECT_LT(mismatches, marked / 50);
}

// Text and emoji outside the clip are not rendered at all: those only partly outside still show
// their inside part.
TEST_F(SnapshotTest, TextAndEmojiReachingIntoTheClipAreDrawn) {
    struct Case {
        const char* what;
        bool emoji;
        engine::Vector2 center;
        float degrees;
    };
    // The clip used below ends at y = 90 and each centre lies under it, so a test on the centre
    // alone would drop the glyphs. The upright emoji spans y from 80 to 140, which leaves ten rows
    // to be seen.
    const Case cases[] = {
        {"a line whose top half is inside", false, {160, 96}, 0},
        {"an emoji whose centre is below the clip", true, {160, 110}, 0},
        {"a turned emoji whose centre is below the clip", true, {160, 110}, 30},
    };
    for (const Case& c : cases) {
        painter->Clear(Color::black());
        painter->SetClip({0, 0}, {320, 90});
        if (c.emoji) painter->DrawEmoji("🏃", c.center, {60, 60}, c.degrees, Color::white());
        else painter->DrawText("HIHIHI", c.center, {200, 30}, c.degrees, 28, Color::white(), engine::TextAlign::MiddleCenter);
        painter->SetClip({0, 0}, {0, 0});
        const auto pixels = painter->ReadPixels();
        int inside = 0, outside = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                const Rgba p = At(pixels, 320, x, y);
                if (p.r + p.g + p.b > 60) ++(y < 90 ? inside : outside);
            }
        // Both counts are needed: the first fails if the drawing was skipped, the second if the
        // clip was ignored.
        EXPECT_GT(inside, 20) << c.what;
        EXPECT_EQ(outside, 0) << c.what;
    }
}

TEST_F(SnapshotTest, TextIsMeasuredByItsFont) {
    const engine::Vector2 one = painter->MeasureText("Hola", 20);
    const engine::Vector2 two = painter->MeasureText("Hola\nHola", 20);
    EXPECT_GT(one.x, 20);
    // The two lines are equal, so the width stays that of one line and only the height doubles.
    EXPECT_NEAR(two.x, one.x, 1e-3f);
    EXPECT_NEAR(two.y, 2 * one.y, 1e-3f);
    // Glyph widths in a font need not grow exactly with its size, so a tenth of the smaller width
    // is allowed.
    EXPECT_NEAR(painter->MeasureText("Hola", 40).x, 2 * one.x, 0.1f * one.x);
    EXPECT_EQ(painter->MeasureText("Hola", 0).x, 0);
}

// Needs no scene, camera or render system, so it runs without the fixture.
TEST(OffscreenTargetTest, BadSizeOrPathIsLoggedNotFatal) {
    engine::LogCapture log;
    EXPECT_EQ(engine::SdlPainter::CreateOffscreen(0, 10), nullptr);
    auto painter = engine::SdlPainter::CreateOffscreen(8, 8);
    ASSERT_NE(painter, nullptr);
    EXPECT_FALSE(painter->SavePng("/nonexistent-folder/frame.png"));
    // One error comes from the zero width and one from the folder that does not exist. The valid 8
    // x 8 target in between must add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
