/*
 * Checks the PNG writer by a round trip: a made-up picture is saved with and without alpha, read
 * by SDL_image and compared byte by byte. Using a separate reader means that a mistake in the
 * writer cannot be cancelled by the same mistake in reading. Input that does not fit the stated
 * size or channel count must give an empty result.
 */
#include "platform/sdl/SdlPngWriter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// A picture whose neighbouring pixels differ by every amount, up and down, so each filtered byte wraps.
std::vector<unsigned char> Pattern(int width, int height) {
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    // The bytes start 0, 97, 194, 35, as 3 * 97 = 291 wraps to 35. Alpha varies like the other
    // channels, so losing it shows up.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (unsigned char)((i * 97 + (i / 7) * 31) & 0xff);
    return rgba;
}

// The file read back by SDL's own PNG reader, as RGBA rows.
std::vector<unsigned char> ReadBack(const std::string& path, int& width, int& height) {
    // On failure the result is empty and width and height are left alone. The caller starts them
    // at 0, so its size check then fails.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    width = rgba->w;
    height = rgba->h;
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    // Rows are copied one at a time because the surface may pad them, while the result is packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(width) * 4], static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                    size_t(width) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

// A small picture is packed whole; a tall one in bands on several threads, which must read as one stream.
TEST(SdlPngWriterTest, AStandardReaderGetsBackEveryPixelWithAndWithoutAlpha) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{37, 11}, Size{50, 517}}) {
        const std::vector<unsigned char> picture = Pattern(size.width, size.height);
        for (bool alpha : {true, false}) {
            // The four saves share one file name, so each must fully replace the file before it.
            const std::string path = (std::filesystem::path(testing::TempDir()) / "writer_pattern.png").string();
            ASSERT_TRUE(alpha ? engine::SdlPngWriter::SaveRgba(picture, size.width, size.height, path)
                              : engine::SdlPngWriter::SaveRgb(picture, size.width, size.height, path));
            int readWidth = 0, readHeight = 0;
            std::vector<unsigned char> back = ReadBack(path, readWidth, readHeight);
            ASSERT_EQ(readWidth, size.width) << IMG_GetError();
            ASSERT_EQ(readHeight, size.height);
            // An RGB file carries no alpha and is read back as opaque, so the expected alpha bytes
            // become 255. The colours must survive unchanged.
            std::vector<unsigned char> expected = picture;
            if (!alpha)
                for (size_t i = 3; i < expected.size(); i += 4) expected[i] = 255;
            EXPECT_EQ(back, expected) << (alpha ? "RGBA " : "RGB ") << size.width << "x" << size.height;
        }
    }
}

TEST(SdlPngWriterTest, APictureTooSmallForItsSizeIsRefused) {
    // 2 x 2 pixels of 4 channels need 16 bytes, so 15 are refused and exactly 16 are accepted. In
    // the second case the buffer is large enough, and it is the channel count of 2 that is
    // refused.
    EXPECT_TRUE(engine::SdlPngWriter::Encode(std::vector<unsigned char>(15), 2, 2, 4).empty());
    EXPECT_TRUE(engine::SdlPngWriter::Encode(std::vector<unsigned char>(16), 2, 2, 2).empty());
    EXPECT_FALSE(engine::SdlPngWriter::Encode(std::vector<unsigned char>(16), 2, 2, 4).empty());
}

}  // namespace
