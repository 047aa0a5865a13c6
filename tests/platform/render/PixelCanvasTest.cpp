/*
 * Draws shapes, gradients and pictures into small pixel buffers in memory and reads single pixels
 * back. The Canvas helper owns the buffer and wraps a PixelCanvas around it, so a test draws
 * through the inner canvas and then inspects the pixels directly. Several tests draw the same
 * thing in two ways on two canvases and demand identical buffers, which catches gaps, double
 * blending and shortcuts that change the result. Checks on blended values mostly allow a
 * difference of one for rounding.
 */
#include "platform/render/PixelCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Color;
using engine::PixelCanvas;
using engine::PixelImage;
using engine::PixelLayout;
using engine::PixelRect;
using engine::ScanEdges;
using engine::Vector2;

namespace {

// With alpha in the top byte and the colours at zero, this value is the same in both channel
// orders used below.
constexpr uint32_t kBackground = 0xFF000000u;  // opaque black in the R-G-B-A byte layout

// A small canvas over its own pixels, in the R, G, B, A byte order of offscreen pictures.
struct Canvas {
    explicit Canvas(int width = 16, int height = 12, PixelLayout layout = {})
        : pixels(size_t(width) * size_t(height), layout.Pack(0, 0, 0, 255)),
          canvas(pixels.data(), width, height, width, layout) {}
    // Rows follow each other without padding, because the constructor passes the width as the row
    // length too. Nothing checks the range, so x and y must lie on the canvas.
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(canvas.width()) + size_t(x)]; }
    int Channel(int x, int y, uint8_t shift) const { return int((At(x, y) >> shift) & 0xFFu); }
    int Red(int x, int y) const { return Channel(x, y, canvas.layout().rShift); }
    int Green(int x, int y) const { return Channel(x, y, canvas.layout().gShift); }
    int Blue(int x, int y) const { return Channel(x, y, canvas.layout().bShift); }
    // Rows top to bottom, '#' where something was drawn.
    std::string Picture() const {
        std::string out;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) out += At(x, y) == kBackground ? '.' : '#';
            out += '\n';
        }
        return out;
    }
    // Counts pixels that differ from the background, so painting opaque black would not show up
    // here.
    int Drawn() const {
        int count = 0;
        for (uint32_t p : pixels) count += p != kBackground;
        return count;
    }
    // Gathers the outlines into one shape and fills it in a single pass, so a pixel is blended at
    // most once even where outlines touch. Finish comes after the last outline and before the
    // fill.
    void Fill(std::vector<std::vector<Vector2>> outlines, Color color, PixelRect area) {
        ScanEdges shape;
        for (const auto& outline : outlines) shape.AddOutline(outline.data(), outline.size());
        shape.Finish();
        canvas.Fill(shape, color, area);
    }

    // Must stay declared before canvas: members are initialised in this order, and canvas takes
    // the address of these pixels. Anything that makes the vector reallocate would leave canvas
    // pointing at the old storage.
    std::vector<uint32_t> pixels;
    PixelCanvas canvas;
};

TEST(PixelCanvasTest, PixelsWhoseCentresAreInsideAreFilled) {
    // The square from (2, 2) to (6, 5) holds the centres 2.5 to 5.5 across and 2.5 to 4.5 down, so
    // 4 x 3 = 12 pixels. The sliver from 2.6 to 3.4 falls between the centres 2.5 and 3.5 and gets
    // none. The U is an 8 x 8 block less a notch 4 wide and 6 high.
    struct Case {
        const char* what;
        std::vector<std::vector<Vector2>> outlines;
        int drawn;
    } cases[] = {
        // Pixel centres at x + 0.5: edges on whole pixels take exactly the pixels between them.
        {"square on pixel edges", {{{2, 2}, {6, 2}, {6, 5}, {2, 5}}}, 12},
        {"same square wound the other way", {{{2, 2}, {2, 5}, {6, 5}, {6, 2}}}, 12},
        {"a sliver between pixel centres", {{{2.6f, 2}, {3.4f, 2}, {3.4f, 9}, {2.6f, 9}}}, 0},
        {"two triangles sharing a diagonal", {{{1, 1}, {9, 1}, {9, 9}}, {{1, 1}, {9, 9}, {1, 9}}}, 64},
        // A U: the notch between its arms stays empty.
        {"concave U", {{{1, 1}, {3, 1}, {3, 7}, {7, 7}, {7, 1}, {9, 1}, {9, 9}, {1, 9}}}, 64 - 24},
        {"nothing but a line", {{{1, 1}, {9, 9}, {1, 1}}}, 0},
        {"far off the canvas", {{{-500, -500}, {-400, -500}, {-400, -400}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        canvas.Fill(c.outlines, Color::white(), canvas.canvas.whole());
        EXPECT_EQ(canvas.Drawn(), c.drawn) << canvas.Picture();
    }
}

TEST(PixelCanvasTest, TouchingTrianglesOfASeeThroughColourBlendEveryPixelOnce) {
    Canvas canvas;
    // A fan over an irregular hexagon: shared edges in every direction.
    const std::vector<Vector2> ring{{8, 0.7f}, {14.2f, 3.1f}, {13.6f, 9.4f}, {7.3f, 11.6f}, {1.9f, 8.2f}, {2.4f, 2.2f}};
    const Vector2 middle{7.7f, 5.9f};
    std::vector<std::vector<Vector2>> fan;
    // The remainder wraps the last triangle back to the first corner, which closes the fan.
    for (size_t i = 0; i < ring.size(); ++i) fan.push_back({middle, ring[i], ring[(i + 1) % ring.size()]});
    // Each triangle is a fill of its own, so a pixel claimed by two neighbours would be blended
    // twice and come out near 191 instead of 128, and one claimed by neither would stay black.
    for (const auto& triangle : fan) canvas.Fill({triangle}, Color(1, 1, 1, 0.5f), canvas.canvas.whole());
    Canvas whole;
    whole.Fill({ring}, Color(1, 1, 1, 0.5f), whole.canvas.whole());
    EXPECT_EQ(canvas.pixels, whole.pixels) << canvas.Picture();
    // Guards against two empty canvases passing the comparison above.
    EXPECT_GT(whole.Drawn(), 60);
    for (uint32_t p : whole.pixels) {
        if (p != kBackground) {
            EXPECT_NEAR(int(p & 0xFF), 128, 1);
        }
    }
}

TEST(PixelCanvasTest, BlendsOverWhatIsThereAndStaysInsideItsArea) {
    Canvas canvas;
    canvas.canvas.FillRect({0, 0, 16, 12}, Color::blue(), canvas.canvas.whole());
    // The area is given as left, top, right and bottom, with the last two excluded: columns 4 to 7
    // and rows 3 to 5 may change. That is why row 6 is already below it.
    canvas.canvas.FillRect({0, 0, 16, 12}, Color(1, 0, 0, 0.5f), {4, 3, 8, 6});
    EXPECT_NEAR(canvas.Red(5, 4), 128, 1);
    EXPECT_NEAR(canvas.Blue(5, 4), 127, 1);
    EXPECT_EQ(canvas.Red(3, 4), 0) << "left of the area";
    EXPECT_EQ(canvas.Red(5, 6), 0) << "below the area";
    EXPECT_EQ(canvas.Channel(5, 4, 24), 255) << "an opaque picture stays opaque";
}

TEST(PixelCanvasTest, GradientTrianglesBlendTheirCornerColours) {
    Canvas canvas(40, 4);
    // The two triangles form a 40 x 40 square around the canvas, and their colours depend on x
    // alone. Red falls from left to right: pixel 1 has its centre at 1.5, giving 255 x (1 - 1.5 /
    // 40), about 245. The shared diagonal crosses row 2 near x = 12.5, so the checks read from
    // both triangles.
    const Vector2 corners[3] = {{0, -10}, {40, -10}, {40, 30}};
    const Vector2 other[3] = {{0, -10}, {40, 30}, {0, 30}};
    const Color left{1, 0, 0, 1}, right{0, 0, 1, 1};
    const Color colors[3] = {left, right, right};
    const Color otherColors[3] = {left, right, left};
    canvas.canvas.FillGradientTriangle(corners, colors, canvas.canvas.whole());
    canvas.canvas.FillGradientTriangle(other, otherColors, canvas.canvas.whole());
    EXPECT_GT(canvas.Red(1, 2), 240);
    EXPECT_NEAR(canvas.Red(20, 2), 128, 6);
    EXPECT_NEAR(canvas.Blue(20, 2), 128, 6);
    EXPECT_GT(canvas.Blue(38, 2), 240);
}

// A 3 x 2 picture: red, green, blue above three whites, the top-right one see-through.
PixelImage SmallPicture(PixelLayout layout) {
    PixelImage image;
    image.width = 3;
    image.height = 2;
    // Pixels are listed row by row from the top. They are packed in the given layout, which has to
    // match the canvas they will be drawn on.
    image.colour = {layout.Pack(255, 0, 0, 255), layout.Pack(0, 255, 0, 255), layout.Pack(0, 0, 0, 0),
                    layout.Pack(255, 255, 255, 255), layout.Pack(255, 255, 255, 255), layout.Pack(255, 255, 255, 255)};
    return image;
}

TEST(PixelCanvasTest, PicturesLandShiftedMirroredOrTurned) {
    // A placement holds where the picture's top-left corner goes, then the screen step for one
    // pixel to the right in the picture and the step for one pixel down. For the quarter turn, the
    // centre of the red pixel at (0.5, 0.5) lands on (4 + 0.5, 8 - 0.5), which is pixel (4, 7).
    struct Case {
        const char* what;
        PixelCanvas::Placement placement;
        // Where the red and the green pixels end up, and one pixel left alone.
        int redX, redY, greenX, greenY, clearX, clearY;
    } cases[] = {
        {"as it is, nearest whole pixel", {{4.3f, 2.2f}, {1, 0}, {0, 1}}, 4, 2, 5, 2, 6, 2},
        {"mirrored left to right", {{7, 2}, {-1, 0}, {0, 1}}, 6, 2, 5, 2, 4, 2},
        {"upside down", {{4, 4}, {1, 0}, {0, -1}}, 4, 3, 5, 3, 6, 3},
        // A quarter turn counter-clockwise: the top row becomes the left column, read upwards.
        {"turned a quarter", {{4, 8}, {0, -1}, {1, 0}}, 4, 7, 4, 6, 4, 5},
        {"twice the size", {{2, 2}, {2, 0}, {0, 2}}, 3, 3, 4, 2, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        canvas.canvas.DrawImage(SmallPicture(canvas.canvas.layout()), c.placement, Color::white(), false,
                                canvas.canvas.whole());
        EXPECT_EQ(canvas.Red(c.redX, c.redY), 255) << canvas.Picture();
        // White also has full red, so zero green is what tells the red pixel from the row below
        // it.
        EXPECT_EQ(canvas.Green(c.redX, c.redY), 0);
        EXPECT_EQ(canvas.Green(c.greenX, c.greenY), 255);
        EXPECT_EQ(canvas.At(c.clearX, c.clearY), kBackground);
    }
}

TEST(PixelCanvasTest, TintsFadeAndRecolourPicturesAndColourCoverage) {
    Canvas canvas;
    const PixelImage picture = SmallPicture(canvas.canvas.layout());
    canvas.canvas.DrawImage(picture, {{0, 0}, {1, 0}, {0, 1}}, Color(1, 1, 1, 0.5f), false, canvas.canvas.whole());
    // The tint multiplies each channel. Row 5 shows the picture's white second row, of which green
    // alone is left.
    canvas.canvas.DrawImage(picture, {{0, 4}, {1, 0}, {0, 1}}, Color(0, 1, 0, 1), false, canvas.canvas.whole());
    PixelImage coverage;
    coverage.width = 2;
    coverage.height = 1;
    // One byte per pixel and no colours of its own: the tint supplies the colour and the byte says
    // how much of it lands, so 128 over black gives red 128.
    coverage.coverage = {255, 128};
    canvas.canvas.DrawImage(coverage, {{0, 8}, {1, 0}, {0, 1}}, Color(1, 0.5f, 0, 1), false, canvas.canvas.whole());

    EXPECT_NEAR(canvas.Red(0, 0), 128, 1) << "faded red over black";
    EXPECT_NEAR(canvas.Red(0, 1), 128, 1) << "faded white";
    EXPECT_EQ(canvas.Red(0, 5), 0) << "a green tint keeps only green";
    EXPECT_EQ(canvas.Green(0, 5), 255);
    EXPECT_EQ(canvas.Red(0, 8), 255) << "coverage takes the tint's colour";
    EXPECT_NEAR(canvas.Green(0, 8), 128, 1);
    EXPECT_NEAR(canvas.Red(1, 8), 128, 1) << "half covered";
}

// Pictures with blank margins and blank runs (glyphs, turned copies) pass over what is blank: the same
// pixels come out as when every pixel is looked at, also where the picture is cut by the canvas or the area.
TEST(PixelCanvasTest, BlankMarginsAndRunsAreSkippedWithoutChangingThePicture) {
    const PixelLayout layout;
    const int width = 23, height = 5;
    PixelImage colour, coverage;
    colour.width = coverage.width = width;
    colour.height = coverage.height = height;
    // Row 1 is marked at x = 2, 12, 13 and 20, which leaves nine blanks in a row between 2 and 12.
    // Rows 2 to 4 are marked at 12, 13 and 20. The amounts run from 100 to 220 and so fit a byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row 0 blank; the others with blank margins, blank runs of 8 and more, and lone marks.
            const bool marked = y > 0 && x > y && x < width - 2 && (x % 11 == 1 || x % 11 == 2 || x == 20);
            const uint8_t amount = marked ? uint8_t(60 + 40 * y) : 0;
            coverage.coverage.push_back(amount);
            colour.colour.push_back(marked ? layout.Pack(amount, amount / 2, 0, amount) : 0u);
        }
    struct Case {
        const char* what;
        Vector2 at;
        PixelRect area;
    };
    const Case cases[] = {
        {"whole", {2, 1}, {0, 0, 30, 8}},
        {"cut by the left edge", {-6, 1}, {0, 0, 30, 8}},
        {"cut by the area on both sides", {2, 1}, {6, 0, 19, 8}},
    };
    for (const PixelImage* picture : {&colour, &coverage}) {
        PixelImage trimmed;
        trimmed.width = picture->width;
        trimmed.height = picture->height;
        trimmed.colour = picture->colour;
        trimmed.coverage = picture->coverage;
        // Records for each row the range of columns that holds something, with the end excluded.
        // The original picture does not get this call, so it serves as the reference.
        trimmed.FindDrawnColumns();
        ASSERT_EQ(trimmed.drawnColumns.size(), size_t(height));
        EXPECT_EQ(trimmed.drawnColumns[0].first, trimmed.drawnColumns[0].end) << "a blank row draws nothing";
        for (const Case& c : cases) {
            Canvas plain(30, 8), skipping(30, 8);
            plain.canvas.DrawImage(*picture, {c.at, {1, 0}, {0, 1}}, Color(0.2f, 0.9f, 0.5f, 1), false, c.area);
            skipping.canvas.DrawImage(trimmed, {c.at, {1, 0}, {0, 1}}, Color(0.2f, 0.9f, 0.5f, 1), false, c.area);
            EXPECT_EQ(plain.pixels, skipping.pixels) << c.what << (picture == &coverage ? " (coverage)" : " (colour)");
            // Even the tightest cut must leave something to compare: with the area from 6 to 19,
            // columns 14 and 15 remain in four rows, eight pixels.
            EXPECT_GT(plain.Drawn(), 5) << c.what;
        }
    }
}

TEST(PixelCanvasTest, APictureTurnedTheSameWayAgainIsCopiedAlreadyTurnedToTheSamePixels) {
    const PixelLayout layout;
    PixelImage coverage;
    coverage.width = 7;
    coverage.height = 5;
    for (int i = 0; i < 35; ++i) coverage.coverage.push_back(uint8_t(i * 7));
    PixelImage colour = SmallPicture(layout);
    const float c = std::cos(0.6f), s = std::sin(0.6f);
    // A turn by 0.6 radians, enlarged by a tenth. The second placement negates the picture's x
    // step, which adds a mirror to the turn.
    const PixelCanvas::Placement turned{{9.37f, 3.81f}, {c * 1.1f, -s * 1.1f}, {s * 1.1f, c * 1.1f}};
    const PixelCanvas::Placement mirrored{{5.5f, 2.25f}, {-c, s}, {s, c}};
    for (const PixelImage* image : {&coverage, &colour}) {
        for (const auto& placement : {turned, mirrored}) {
            Canvas direct(24, 16), copied(24, 16);
            const Color tint{1, 0.5f, 0.25f, 0.75f};
            direct.canvas.DrawImage(*image, placement, tint, false, direct.canvas.whole());
            PixelCanvas::Placement copyAt;
            // The first request for a placement returns null and the second hands out the copy. As
            // two placements run on each picture, the second one must start from null again.
            EXPECT_EQ(PixelCanvas::TurnedCopyFor(*image, placement, layout, copyAt), nullptr) << "not on first sight";
            const PixelImage* copy = PixelCanvas::TurnedCopyFor(*image, placement, layout, copyAt);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(PixelCanvas::Unturned(copyAt));
            // The copy is already turned, so it has to be drawn at copyAt, which holds plain
            // steps, and not at the original placement. The tint is applied while drawing, as in
            // the direct case.
            copied.canvas.DrawImage(*copy, copyAt, tint, false, copied.canvas.whole());
            EXPECT_EQ(direct.pixels, copied.pixels) << direct.Picture() << copied.Picture();
            EXPECT_GE(direct.Drawn(), 4);
        }
    }
    // A picture that keeps turning is drawn directly: it keeps only a few turns.
    for (int i = 0; i < 100; ++i) {
        PixelCanvas::Placement copyAt;
        PixelCanvas::TurnedCopyFor(colour, {{3, 3}, {std::cos(i * 0.01f), -std::sin(i * 0.01f)}, {std::sin(i * 0.01f), std::cos(i * 0.01f)}},
                                   layout, copyAt);
    }
    // A hundred angles 0.01 radians apart never repeat, so without a limit the list would grow for
    // as long as a picture spins.
    EXPECT_LE(colour.turned.size(), 8u);
}

TEST(PixelCanvasTest, AStretchedCanvasKeepsItsCornersAndBlendsBetweenThem) {
    Canvas small(2, 1), large(16, 12);
    // Two values fit the storage the vector already has, so it does not move and the canvas still
    // points at it.
    small.pixels = {PixelLayout{}.Pack(255, 0, 0, 255), PixelLayout{}.Pack(0, 0, 255, 255)};
    // Into the middle eight columns, the two halves drawn as two bands.
    for (const PixelRect band : {PixelRect{0, 0, 16, 5}, PixelRect{0, 5, 16, 12}})
        large.canvas.StretchFrom(small.canvas, {4, 2, 12, 10}, band);
    EXPECT_EQ(large.Red(4, 2), 255);
    EXPECT_EQ(large.Blue(4, 2), 0);
    EXPECT_EQ(large.Blue(11, 9), 255);
    // Columns 7 and 8 lie equally far from the two ends of the target, so the red of one mirrors
    // the blue of the other. Copying the nearest pixel would pass this with 255, which the upper
    // limit below rules out.
    EXPECT_NEAR(large.Red(7, 6), large.Blue(8, 6), 1) << "even blend about the middle";
    EXPECT_GT(large.Red(7, 6), 100);
    EXPECT_LT(large.Red(7, 6), 200);
    EXPECT_EQ(large.At(3, 6), kBackground) << "outside the target";
    EXPECT_EQ(large.At(8, 10), kBackground);
}

TEST(PixelCanvasTest, ChannelOrderOfTheTargetIsHonoured) {
    // The same drawing in the offscreen order and in a window's B-G-R order gives the same colours.
    const PixelLayout windowOrder{16, 8, 0, 24};
    for (PixelLayout layout : {PixelLayout{}, windowOrder}) {
        Canvas canvas(16, 12, layout);
        canvas.canvas.FillRect({0, 0, 4, 4}, Color(1, 0.5f, 0.25f, 1), canvas.canvas.whole());
        // Half blue over (255, 128, 64) gives 128, 64 and 32 + 128 = 160. Three different results
        // make a swapped channel show.
        canvas.canvas.FillRect({0, 0, 4, 4}, Color(0, 0, 1, 0.5f), canvas.canvas.whole());
        canvas.canvas.DrawImage(SmallPicture(layout), {{8, 0}, {1, 0}, {0, 1}}, Color::white(), false,
                                canvas.canvas.whole());
        EXPECT_NEAR(canvas.Red(1, 1), 128, 1);
        EXPECT_NEAR(canvas.Green(1, 1), 64, 1);
        EXPECT_NEAR(canvas.Blue(1, 1), 160, 1);
        EXPECT_EQ(canvas.Red(8, 0), 255);
        EXPECT_EQ(canvas.Blue(8, 0), 0);
    }
}

}  // namespace
