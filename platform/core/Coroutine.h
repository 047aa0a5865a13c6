#pragma once
// Routines: C++20 coroutines owned by a component that pause over frames, game time or real time.
// Rules for writing them (g++ 12): no capturing lambdas as coroutines, no reference parameters.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Component;

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Routine };

struct WaitState {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    uint64_t routine = 0;
    int frame = 0;  // the frame the wait began in: frame waits never end in that same frame
};

// Identifies a running routine; empty (id 0) when nothing was started.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another runs it as a child and resumes the parent when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame at which this many seconds of game time have passed.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once this many seconds of real time have passed, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitForFixedUpdate();
detail::WaitAwaiter WaitForEndOfFrame();
// Resumes when the routine behind the handle has ended (at once if it is not running).
detail::WaitAwaiter WaitForRoutine(CoroutineHandle handle);

// Runs every routine of every component; the frame loop resumes them at their phase.
class RoutineScheduler {
public:
    static CoroutineHandle Start(Component* owner, Routine routine);
    static void Stop(CoroutineHandle handle);
    static void StopAll(const Component* owner);
    static bool IsRunning(CoroutineHandle handle);
    // Resumes every routine whose wait of this kind is over.
    static void ResumeDue(WaitKind phase);
    // Frees routines that were stopped or whose owner is gone.
    static void Sweep();
    static void Clear();
    static size_t Count();
    // Inside a routine's await: the routine being resumed right now (for child routines).
    static uint64_t CurrentRoutine();
    static uint64_t StartChild(Routine::Handle child, Routine::Handle parent);
};

}  // namespace engine
