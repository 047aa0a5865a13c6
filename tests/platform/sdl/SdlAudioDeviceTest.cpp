// The SDL sound device (on SDL's dummy driver): its audio thread pulls the mixer, so a clip ends
// on the device's own clock; closing it stops the pulling.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/audio/AudioMixer.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace engine;

namespace {
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // Waits (for at most a generous while) until the voice stops.
    static bool EndsWithin(const AudioMixer& mixer, AudioMixer::VoiceId voice, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (mixer.IsPlaying(voice)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};
}  // namespace

TEST_F(SdlAudioDeviceTest, TheDevicePlaysAClipToItsEnd) {
    auto mixer = std::make_shared<AudioMixer>();
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open(mixer)) << SDL_GetError();
    EXPECT_TRUE(device.isOpen());
    const auto voice = mixer->Start(AudioClip::FromSamples("blip", std::vector<float>(2000, 0.2f)), 1.f, false);
    EXPECT_TRUE(EndsWithin(*mixer, voice, std::chrono::seconds(10)));
    device.Close();
    EXPECT_FALSE(device.isOpen());
}

TEST_F(SdlAudioDeviceTest, AClosedDeviceNoLongerPullsTheMixer) {
    auto mixer = std::make_shared<AudioMixer>();
    {
        SdlAudioDevice device;
        ASSERT_TRUE(device.Open(mixer)) << SDL_GetError();
    }
    const auto voice = mixer->Start(AudioClip::FromSamples("blip", std::vector<float>(100, 0.2f)), 1.f, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(mixer->IsPlaying(voice));
    EXPECT_EQ(mixer.use_count(), 1);
}
