// The mixer's cost for one device buffer (1024 samples) with several looping voices playing.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipSynth.h"

using namespace engine;

namespace {
// Starts range(0) looping tones at different pitches, 40 apart from 220 up, before the timing
// begins, then times only the repeated mixing into one reused buffer.
void BM_MixDeviceBuffer(benchmark::State& state) {
    const int voices = int(state.range(0));
    AudioMixer mixer;
    for (int i = 0; i < voices; ++i)
        mixer.Start(AudioClip::FromSamples("loop", ClipSynth::Tone(220.f + 40.f * float(i), 0.37f)), 0.3f, true);
    std::vector<float> buffer(1024);
    for (auto _ : state) {
        mixer.Mix(buffer.data(), int(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    // The divisor is samples, not voices, so the figure covers all voices together; 1024 must
    // match the buffer's size above.
    state.counters["ns_per_sample"] = benchmark::Counter(double(state.iterations()) * 1024,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixDeviceBuffer)->Arg(1)->Arg(16)->Arg(64);
}  // namespace

BENCHMARK_MAIN();
