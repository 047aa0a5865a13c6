/*
 * Holds the clocks and time steps as static state that game code reads and Engine, as a friend,
 * can write directly. The inFixedStep_ flag switches deltaTime and time between frame and fixed
 * values, so the same game code can run in either kind of step.
 */
#pragma once
// Game time (scaled, stands still at time scale 0), real time, frame and fixed-step deltas.

namespace engine {

class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // The clocks add up in double and are narrowed on reading, so small steps are not lost as the
    // total grows.
    static float time() { return float(inFixedStep_ ? fixedTime_ : time_); }
    static float unscaledTime() { return float(realtime_); }
    static float realtimeSinceStartup() { return float(realtime_); }
    static float fixedTime() { return float(fixedTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    static float timeScale() { return timeScale_; }
    // A negative scale becomes 0, so it pauses game time and cannot run it backwards.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    // Back to the start: zero clocks, time scale 1.
    static void Reset() {
        deltaTime_ = unscaledDeltaTime_ = 0;
        time_ = realtime_ = fixedTime_ = accumulator_ = 0;
        // The fixed step also returns to its default; maximumDeltaTime_ is left alone.
        fixedDeltaTime_ = 0.02f;
        timeScale_ = 1;
        frameCount_ = 0;
        inFixedStep_ = false;
    }

private:
    friend class Engine;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline double fixedTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline float maximumDeltaTime_ = 1.f / 3.f;
    static inline double accumulator_ = 0;
    static inline int frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
