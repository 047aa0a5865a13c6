#pragma once
// Where the mixed sound goes: a sound device pulling samples on its own thread, or nowhere (headless).
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts taking sound from the mixer; false (logged) when the output cannot start.
    virtual bool Open(std::shared_ptr<AudioMixer> mixer) = 0;
    virtual void Close() = 0;
    // Once a frame, with the real time that passed; an output without a clock of its own moves playback on here.
    virtual void FrameElapsed(float realSeconds) = 0;
    virtual std::string name() const = 0;
};

}  // namespace engine
