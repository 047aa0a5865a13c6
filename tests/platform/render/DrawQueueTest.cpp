/*
 * Checks that a queue which records drawing commands and carries them out later gives the right
 * pixels. One test plays the same busy picture into a queue made with 1 and a queue made with 4
 * and demands identical pixels. The other follows the life of queued commands: they wait until
 * Finish or Retarget, and Clear discards those before it. The queue writes into pixel vectors
 * owned by the test, which must outlive its use of them.
 */
#include "platform/render/DrawQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using engine::Color;
using engine::DrawQueue;
using engine::PixelCanvas;
using engine::PixelImage;
using engine::PixelLayout;
using engine::PixelRect;
using engine::Vector2;

namespace {

constexpr int kWidth = 200, kHeight = 150;

// A busy picture: see-through and solid shapes, clipped and not, turned pictures and a gradient.
void DrawBusyPicture(DrawQueue& queue, const PixelImage& picture) {
    const PixelLayout layout;
    queue.Clear(layout.Pack(20, 40, 80, 255));
    // The fixed seed makes repeated calls issue the same commands, without which the two pictures
    // could not be compared.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    const PixelRect whole{0, 0, kWidth, kHeight}, clip{30, 20, 170, 120};
    for (int i = 0; i < 300; ++i) {
        const Vector2 centre{unit(random) * kWidth, unit(random) * kHeight};
        const float radius = 3 + unit(random) * 25, turn = unit(random) * 6.28f;
        const Color color{unit(random), unit(random), unit(random), i % 3 == 0 ? 0.5f : 1.f};
        // Opacity, clipping and shape follow i % 3, i % 4 and i % 5. These share no factor, so the
        // 300 rounds run through the 3 * 4 * 5 = 60 combinations five times.
        const PixelRect area = i % 4 == 0 ? clip : whole;
        switch (i % 5) {
            case 0:
            case 1: {
                std::vector<Vector2> outline;
                // Seven points 0.9 radians apart span 5.4 radians, less than a full turn of 6.28,
                // so the outline does not cross itself.
                for (int k = 0; k < 7; ++k)
                    outline.push_back(centre + radius * Vector2(std::cos(turn + k * 0.9f), std::sin(turn + k * 0.9f)));
                queue.NextShape().AddOutline(outline.data(), outline.size());
                queue.Fill(color, area);
                break;
            }
            case 2:
                // Shapes near the right or bottom edge may reach past the canvas, where the area
                // has to cut them off.
                queue.FillRect({int(centre.x), int(centre.y), int(centre.x + radius), int(centre.y + radius / 2)}, color, area);
                break;
            case 3: {
                // The two axes are perpendicular and equally long, so the picture is turned but
                // not skewed.
                const Vector2 u{std::cos(turn) * 2, -std::sin(turn) * 2}, v{std::sin(turn) * 2, std::cos(turn) * 2};
                queue.DrawImage(picture, {centre, u, v}, color.WithAlpha(1), false, area);
                break;
            }
            default: {
                const Vector2 corners[3] = {centre, centre + Vector2(radius, 0), centre + Vector2(0, radius)};
                const Color colors[3] = {color, Color(1, 1, 1, 0.3f), Color(0, 0, 0, 0.8f)};
                queue.FillGradientTriangle(corners, colors, area);
                break;
            }
        }
    }
    queue.Finish();
}

PixelImage Picture() {
    PixelImage picture;
    picture.width = picture.height = 9;
    // Every fourth pixel is 0 and the rest are opaque. With i below 81 the channel values stay
    // within a byte: i * 3 is at most 240 and 255 - i at least 175.
    for (int i = 0; i < 81; ++i)
        picture.colour.push_back(i % 4 == 0 ? 0u : PixelLayout{}.Pack(uint32_t(i * 3), 200, uint32_t(255 - i), 255));
    return picture;
}

TEST(DrawQueueTest, BandsOnSeveralThreadsDrawTheSamePictureAsOne) {
    const PixelImage picture = Picture();
    std::vector<uint32_t> one(kWidth * kHeight), several(kWidth * kHeight);
    DrawQueue single(PixelCanvas(one.data(), kWidth, kHeight, kWidth, {}), 1);
    DrawQueue banded(PixelCanvas(several.data(), kWidth, kHeight, kWidth, {}), 4);
    DrawBusyPicture(single, picture);
    DrawBusyPicture(banded, picture);
    // The match is exact, with no tolerance, so a seam where two bands meet would fail it.
    EXPECT_EQ(one, several);
    // Twice on the same queue: nothing of the first frame is left over.
    DrawBusyPicture(banded, picture);
    EXPECT_EQ(one, several);
}

TEST(DrawQueueTest, NothingIsDrawnUntilFinishedAndAClearDropsWhatCameBefore) {
    // The fill value 7 marks pixels that nothing has written to yet.
    std::vector<uint32_t> pixels(kWidth * kHeight, 7u);
    DrawQueue queue(PixelCanvas(pixels.data(), kWidth, kHeight, kWidth, {}), 3);
    queue.FillRect({0, 0, kWidth, kHeight}, Color::red(), {0, 0, kWidth, kHeight});
    EXPECT_TRUE(queue.pending());
    EXPECT_EQ(pixels[0], 7u) << "held back";
    queue.Clear(9u);
    queue.FillRect({0, 0, 10, 10}, Color::white(), {0, 0, kWidth, kHeight});
    queue.Finish();
    EXPECT_FALSE(queue.pending());
    // Opaque white has all bits set whatever the channel order, so no layout is needed here.
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ(pixels[kWidth * kHeight - 1], 9u) << "cleared, the red before the clear never drawn";

    // Moving to other pixels first draws what is queued where it was asked for.
    std::vector<uint32_t> other(kWidth * kHeight, 7u);
    queue.FillRect({0, 0, kWidth, kHeight}, Color::black(), {0, 0, kWidth, kHeight});
    // The old pixels must still be valid at this call, because the queued black is drawn into them
    // before the switch.
    queue.Retarget(PixelCanvas(other.data(), kWidth, kHeight, kWidth, {}));
    EXPECT_EQ(pixels[0], PixelLayout{}.Pack(0, 0, 0, 255));
    EXPECT_EQ(other[0], 7u);
}

}  // namespace
