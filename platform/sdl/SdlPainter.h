#pragma once
// What the SDL painters share: the frame saved as PNG, and the offscreen picture drawn in software
// (no display needed) that tests and screenshots read back.
#include <memory>
#include <string>

#include "platform/render/Painter.h"

namespace engine {

class SdlPainter : public Painter {
public:
    // An offscreen RGBA target of this size; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlPainter> CreateOffscreen(int width, int height);

    // The frame is complete: a painter that holds drawing back does it now.
    virtual void Finish() {}
    // Writes the current frame as a PNG; false (logged) on failure.
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
