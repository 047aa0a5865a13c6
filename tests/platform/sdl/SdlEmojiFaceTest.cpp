#include "platform/sdl/SdlEmojiFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kStrike = 109;

// The whole picture, byte for byte, row by row (pitches may differ).
bool SamePicture(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch, static_cast<uint8_t*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}

class EmojiFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        font = TTF_OpenFont(kEmojiFont, kStrike);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
    TTF_Font* font = nullptr;
    engine::SdlEmojiFace face{kEmojiFont, kStrike};
};

// One code point, with or without the emoji selector: the same picture SDL_ttf draws for it.
TEST_F(EmojiFaceTest, OneCodePointIsDrawnAsSdlTtfDrawsIt) {
    for (const char* emoji : {"👑", "🎒", "🌀", "🥞", "🧟", "💥", "🥅", "👾", "🎯", "🚀", "🏗", "🏹", "❤️", "⬅️", "🎲", "👤"}) {
        SDL_Surface* ours = face.Render(emoji);
        SDL_Surface* theirs = TTF_RenderUTF8_Blended(font, emoji, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(theirs, nullptr) << emoji;
        ASSERT_NE(ours, nullptr) << emoji;
        EXPECT_TRUE(SamePicture(ours, theirs)) << emoji << ": " << ours->w << "x" << ours->h << " against " << theirs->w
                                               << "x" << theirs->h;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

// Clusters of several code points need shaping, and text the font lacks is not an emoji: left to SDL_ttf.
TEST_F(EmojiFaceTest, WhatNeedsShapingOrIsMissingIsLeftToSdlTtf) {
    for (const char* cluster : {"👨‍👩‍👧", "🇪🇸", "👍🏽", "1️⃣", "a", "", "\xF0\x9F", "\xC3(", "\xEF\xB8\x8F"})
        EXPECT_EQ(face.Render(cluster), nullptr) << cluster;
    engine::SdlEmojiFace missing{"/nonexistent/emoji.ttf", kStrike};
    EXPECT_EQ(missing.Render("👑"), nullptr);
    engine::SdlEmojiFace outlines{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kStrike};
    EXPECT_EQ(outlines.Render("a"), nullptr) << "a font without colour bitmaps";
}

}  // namespace
