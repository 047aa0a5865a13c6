// The picture handed to sharing: the frame as drawn, a PNG of 24-bit RGB without alpha.
#include <gtest/gtest.h>

#include "app/PainterCapture.h"
#include "platform/sdl/SdlPainter.h"
#include "tests/support/EngineFixture.h"

namespace {
class PainterCaptureTest : public testing_support::EngineFixture {};

unsigned ReadBigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return unsigned(bytes[at]) << 24 | unsigned(bytes[at + 1]) << 16 | unsigned(bytes[at + 2]) << 8 | bytes[at + 3];
}
}  // namespace

TEST_F(PainterCaptureTest, TheSharedPictureIsRgbWithoutAlpha) {
    auto painter = engine::SdlPainter::CreateOffscreen(64, 36);
    ASSERT_NE(painter, nullptr);
    painter->Clear(engine::Color::FromBytes(200, 10, 30));
    app::PainterCapture capture(*painter);
    const std::vector<unsigned char> png = capture.CapturePng();
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    // The header chunk: width, height, bit depth 8, colour type 2 (RGB, no alpha).
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(ReadBigEndian(png, 16), 64u);
    EXPECT_EQ(ReadBigEndian(png, 20), 36u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
}
