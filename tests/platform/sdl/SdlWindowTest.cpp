/*
 * Drives a real SdlWindow through SDL's event queue and checks both ends of it: the touches,
 * buttons and keys it reports through the static Input class, and the pixels it ends up showing. A
 * test pushes hand-made events or paints through painter(), runs NextFrame so the window reads the
 * queue before Input moves on, and then looks at Input, the window's surface or the log. Input is
 * shared by the whole process, so the fixture resets it before and after a test. Expected touch
 * positions are in the 1280 x 720 drawing space with y up, while pushed mouse positions are window
 * pixels with y down.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

using engine::Input;
using engine::KeyCode;
using engine::SdlWindow;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// A real window on SDL's display-less driver; events are pushed the way the system would send them.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a SDL_VIDEODRIVER that is already set, so the suite can also run on a
        // real display. It has to come before Open, because SDL picks its driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Input::Reset();
        window = SdlWindow::Open();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        window.reset();
        Input::Reset();
        // Real fingers stop the mouse from counting as a touch, so the setting is put back on for
        // whichever test runs next in the process.
        Input::SetMouseIsTouch(true);
    }
    // Takes the event by value and SDL copies it into its queue, so a caller may change and push
    // the same struct again, as KeysAndClosing does. Input sees nothing until NextFrame pumps the
    // queue.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    // The position is in window pixels from the top left corner, not in drawing units; turning it
    // into a drawing position is the window's work under test.
    void MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window->sdlWindow());
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y down, and finger
    // ids as arbitrary large numbers.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    // Lets the window read its events, then applies them as the frame loop would.
    bool NextFrame() {
        // Pumping comes first so that an event pushed before this call already counts in the frame
        // that BeginFrame starts. The answer is held back until afterwards, so Input moves on even
        // in a frame that asks to quit.
        const bool quit = window->PumpEvents();
        Input::BeginFrame();
        return quit;
    }
    // The colour the window shows at a window pixel, as R, G, B.
    std::array<int, 3> Shown(int x, int y) const {
        // The surface is fetched anew on each call because SDL replaces it when the window is
        // resized, which leaves an older pointer invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(window->sdlWindow());
        Uint32 pixel = 0;
        // Rows are pitch bytes apart, which may be more than the width times 4. The copy assumes
        // four bytes to a pixel; the order of the colours inside them is left to SDL_GetRGB and
        // the surface's format.
        std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // One drawing unit of slack absorbs the rounding between whole window pixels and scaled
    // drawing positions.
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1.f);
        EXPECT_NEAR(actual.y, expected.y, 1.f);
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, OpensAtTheDrawingSize) {
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_EQ(window->painter().width(), 1280);
    EXPECT_EQ(window->painter().height(), 720);
    window->painter().Clear(engine::Color::red());
    const auto pixels = window->painter().ReadPixels();
    // Four bytes to a pixel, red first: 1280 * 720 * 4 = 3,686,400 bytes, so bytes 0 and 1 are the
    // red and green of the first pixel.
    ASSERT_EQ(pixels.size(), size_t(1280) * 720 * 4);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
    window->Present();
}

TEST_F(SdlWindowTest, WithoutAGraphicsCardItDrawsIntoTheWindowsOwnSurface) {
    // The display-less driver has only SDL's software renderer.
    ASSERT_TRUE(window->drawsInSoftware());
    NextFrame();
    window->painter().Clear(engine::Color::blue());
    // The checked point (640, 360) is the middle of the drawing, so it is the same point whether y
    // is counted up or down.
    window->painter().FillShape({}, {640, 360}, {200, 100}, 0, engine::Color::red());
    window->Present();
    EXPECT_EQ(Shown(640, 360), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(10, 10), (std::array<int, 3>{0, 0, 255}));

    // A square window: the picture scaled between black bars.
    SDL_SetWindowSize(window->sdlWindow(), 640, 640);
    NextFrame();
    window->painter().Clear(engine::Color::blue());
    window->painter().FillShape({}, {640, 360}, {200, 100}, 0, engine::Color::red());
    window->Present();
    // The scale is 640 / 1280 = 0.5, which makes the picture 640 x 360 with bars of (640 - 360) /
    // 2 = 140 rows. Row 20 is therefore in the upper bar, and window pixel (320, 320) is drawing
    // point (640, (320 - 140) * 2 = 360), inside the red shape.
    EXPECT_EQ(Shown(320, 20), (std::array<int, 3>{0, 0, 0})) << "bar above the picture";
    EXPECT_EQ(Shown(10, 320), (std::array<int, 3>{0, 0, 255})) << "picture's edge";
    EXPECT_EQ(Shown(320, 320), (std::array<int, 3>{255, 0, 0})) << "picture's middle";
    EXPECT_EQ(window->painter().ReadPixels()[size_t(360 * 1280 + 640) * 4], 255) << "read at the drawing size";
}

TEST_F(SdlWindowTest, AFrameThatAsksForTheSamePictureIsNotDrawnAgain) {
    ASSERT_TRUE(window->drawsInSoftware());
    // Builds the same list of drawing calls each time, text included, with the square's colour as
    // the one thing that can differ between two frames.
    const auto frame = [&](engine::Color square) {
        NextFrame();
        window->painter().Clear(engine::Color::blue());
        window->painter().FillShape({}, {640, 360}, {200, 100}, 0, square);
        window->painter().DrawText("Score 1", {640, 100}, {300, 60}, 0, 40, engine::Color::white(),
                                   engine::TextAlign::MiddleCenter);
        window->Present();
    };
    // A mark put straight into the window's pixels shows whether a frame was drawn over it.
    const auto mark = [&] {
        SDL_Surface* surface = SDL_GetWindowSurface(window->sdlWindow());
        const Uint32 green = SDL_MapRGB(surface->format, 0, 255, 0);
        // Writes the very pixel that Shown(640, 360) reads, so green there means that nothing has
        // been drawn since the mark.
        std::memcpy(static_cast<Uint8*>(surface->pixels) + 360 * surface->pitch + 640 * 4, &green, 4);
    };
    frame(engine::Color::red());
    mark();
    frame(engine::Color::red());
    EXPECT_EQ(Shown(640, 360), (std::array<int, 3>{0, 255, 0})) << "the same picture: left as it was";
    frame(engine::Color::white());
    EXPECT_EQ(Shown(640, 360), (std::array<int, 3>{255, 255, 255})) << "a changed picture is drawn";
    mark();
    // This is the size the window already has, so it must not count as a change: the green mark is
    // expected to survive the next frame.
    SDL_SetWindowSize(window->sdlWindow(), 1280, 720);
    frame(engine::Color::white());
    EXPECT_EQ(Shown(640, 360), (std::array<int, 3>{0, 255, 0}));
    // A new surface (the window resized) holds nothing yet: the same picture is drawn into it.
    SDL_SetWindowSize(window->sdlWindow(), 1280, 640);
    // Lets the window handle the smaller size before it grows back. The final size equals the
    // first one, so comparing sizes at the two ends would not reveal that the surface was
    // replaced.
    NextFrame();
    SDL_SetWindowSize(window->sdlWindow(), 1280, 720);
    frame(engine::Color::white());
    EXPECT_EQ(Shown(640, 360), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(SdlWindowTest, FrameLogHoldsOneTimeAFrame) {
    window.reset();
    const auto path = std::filesystem::path(testing::TempDir()) / "frames.txt";
    SdlWindow::Options options;
    options.frameLogPath = path.string();
    // Frames need not wait for a display's refresh here; the test counts frames and does not care
    // about their pace.
    options.vsync = false;
    window = SdlWindow::Open(options);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->frameLogReady());
    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        window->painter().Clear(engine::Color::black());
        window->Present();
    }
    // The window has to go before the file is read, so that the log is closed and its last lines
    // are on disk.
    window.reset();
    std::ifstream log(path);
    std::string line;
    int frames = 0;
    while (std::getline(log, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // skips lines that begin with # and counts the rest as frame times.
        if (line.rfind("#", 0) == 0) continue;
        const double milliseconds = std::stod(line);
        EXPECT_GE(milliseconds, 0.0);
        // The bounds are loose because the real time depends on the machine; a line that is no
        // number at all makes stod throw and fails the test.
        EXPECT_LT(milliseconds, 10000.0);
        ++frames;
    }
    EXPECT_EQ(frames, 3);

    // Capturing starts after the successful run, so the single error counted below belongs to the
    // open that follows.
    engine::LogCapture capture;
    options.frameLogPath = "/nonexistent-folder/frames.txt";
    window = SdlWindow::Open(options);
    ASSERT_NE(window, nullptr) << "the window still opens";
    EXPECT_FALSE(window->frameLogReady());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

// A log that opens but takes nothing (a full device) is a failure when it is closed, not a success.
TEST_F(SdlWindowTest, AFrameLogThatCannotBeWrittenFailsWhenFinished) {
    window.reset();
    SdlWindow::Options options;
    options.vsync = false;
    // On Linux this device opens normally but each write to it fails for lack of space, which is
    // why frameLogReady is still true below.
    options.frameLogPath = "/dev/full";
    window = SdlWindow::Open(options);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->frameLogReady());
    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        window->Present();
    }
    EXPECT_FALSE(window->FinishFrameLog());

    options.frameLogPath = (std::filesystem::path(testing::TempDir()) / "frames-ok.txt").string();
    // Open runs before the assignment drops the earlier window, so for a moment two windows exist
    // side by side.
    window = SdlWindow::Open(options);
    ASSERT_NE(window, nullptr);
    NextFrame();
    window->Present();
    EXPECT_TRUE(window->FinishFrameLog());
}

// A window run needs a display: SDL's drivers that show nothing are refused when asked.
TEST_F(SdlWindowTest, TheDriversThatShowNothingAreRefusedForARunThatNeedsADisplay) {
    // SetUp leaves a driver named in the environment in place, and with a real display there would
    // be nothing to refuse.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") != 0) GTEST_SKIP() << "SDL_VIDEODRIVER names a display";
    window.reset();
    engine::LogCapture capture;
    SdlWindow::Options options;
    options.requireDisplay = true;
    EXPECT_EQ(SdlWindow::Open(options), nullptr);
    EXPECT_TRUE(capture.Contains("dummy video driver"));
    // The default options do not ask for a display. Opening again also shows that the refused
    // attempt leaves SDL usable, and it gives the fixture a window to tear down.
    window = SdlWindow::Open();
    EXPECT_NE(window, nullptr) << "tests still open it";
}

TEST_F(SdlWindowTest, MouseActsAsFingerZeroWithYUp) {
    MouseButton(true, 100, 20);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The window has the drawing's size, so the scale is 1 and only y is turned over: 720 - 20 =
    // 700.
    ExpectNear(Input::GetTouch(0).position, {100, 700});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    MouseButton(false, 100, 20);
    NextFrame();
    // A released touch is still listed for the frame in which it ended, so index 0 is valid here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlWindowTest, PositionsAreTakenInsideTheLetterbox) {
    SDL_SetWindowSize(window->sdlWindow(), 1000, 1000);
    // The picture is 1000 x 562.5, between bars of 218.75 above and below.
    MouseButton(true, 500, 219);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The scale is 1280 / 1000 = 1.28, so x is 500 * 1.28 = 640. Row 219 lies 0.25 pixels below
    // the upper bar, which gives y = 720 - 0.25 * 1.28 = 719.68.
    ExpectNear(Input::GetTouch(0).position, {640, 720});
    MouseButton(false, 500, 219);
    NextFrame();
}

TEST_F(SdlWindowTest, TouchesGetSmallIdsAndTheMouseStopsBeingAFinger) {
    Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.25f);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // With no bars the fractions scale directly and y is turned over: 0.25 * 1280 = 320 and (1 -
    // 0.5) * 720 = 360; the second finger gives 960 and (1 - 0.25) * 720 = 540.
    ExpectNear(Input::GetTouch(0).position, {320, 360});
    ExpectNear(Input::GetTouch(1).position, {960, 540});

    Finger(SDL_FINGERUP, 7001, 0.25f, 0.5f);
    NextFrame();
    // The first frame reports the finger as ended and the second takes it off the list, which
    // frees its number.
    NextFrame();
    // The freed number is reused by the next finger.
    Finger(SDL_FINGERDOWN, 1234, 0.5f, 0.5f);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Index and fingerId are different things: the finger that stayed down has moved to index 0
    // but keeps id 1, while the newcomer at index 1 gets the free id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);

    MouseButton(true, 10, 10);
    NextFrame();
    EXPECT_EQ(Input::touchCount(), 2) << "no mouse finger once touches are in use";
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(SdlWindowTest, KeysAndClosing) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    Push(key);
    key.key.keysym.sym = SDLK_d;
    Push(key);
    // From here the struct describes a repeat, so Space arrives as if it had been held for a
    // while, with no first press before it.
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_SPACE;
    Push(key);
    EXPECT_FALSE(NextFrame());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "held-key repeats are not presses";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(NextFrame());
    EXPECT_TRUE(NextFrame()) << "closing stays asked for";
}

}  // namespace
