#pragma once
// Takes the picture of the screen as drawn this frame, ready to be written as a file: a PNG of the
// whole screen in 24-bit RGB. The drawing backend provides it; without one nothing can be captured.
#include <memory>
#include <vector>

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The PNG bytes; empty when the screen could not be captured.
    virtual std::vector<unsigned char> CapturePng() = 0;

    // The capture in use; null until the program sets one.
    static std::shared_ptr<ScreenCapture> current() { return Current(); }
    static void SetCurrent(std::shared_ptr<ScreenCapture> capture) { Current() = std::move(capture); }

private:
    static std::shared_ptr<ScreenCapture>& Current() {
        static std::shared_ptr<ScreenCapture> capture;
        return capture;
    }
};
