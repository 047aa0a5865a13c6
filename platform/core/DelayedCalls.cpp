/*
 * Holds the delayed calls of components in one list, in the order they were added, and runs them
 * by game time. Cancel just marks entries, and FireDue erases the marked ones after its loop, so a
 * call may cancel others without shifting the list under it.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerAddress;
    std::string key;
    std::function<void()> call;
    double due;
    float interval;
    bool cancelled = false;
};
std::vector<DelayedCall>& Calls() {
    static std::vector<DelayedCall> calls;
    return calls;
}
}  // namespace

void DelayedCalls::Add(Component* owner, std::string key, std::function<void()> call, float delay, float interval) {
    // A negative delay counts as zero. An equal key does not replace an earlier entry; both stay
    // queued.
    Calls().push_back({Ref<Component>(owner), owner, std::move(key), std::move(call),
                       double(Time::time()) + std::max(0.f, delay), interval});
}

void DelayedCalls::Cancel(const Component* owner, const std::string* key) {
    // A null key matches whatever the owner has queued.
    for (auto& c : Calls())
        if (c.ownerAddress == owner && (!key || c.key == *key)) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, const std::string* key) {
    // The owner reference is checked as well, since a new component may get the address of one
    // that is gone.
    return std::any_of(Calls().begin(), Calls().end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.ownerAddress == owner && c.owner && (!key || c.key == *key);
    });
}

void DelayedCalls::FireDue() {
    auto& calls = Calls();
    const double now = Time::time();
    // Calls added while firing wait for the next frame: only the entries present now are looked at.
    const size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || !calls[i].owner || calls[i].due > now) continue;
        // Copied, because the call may add entries and so move the list that holds it.
        std::function<void()> call = calls[i].call;
        if (calls[i].interval > 0) {
            calls[i].due += calls[i].interval;
            // Missed repeats are not made up: with interval 1, due 5 and now 8.5, the sum 6 is
            // already past, so the next is at 9.5.
            if (calls[i].due <= now) calls[i].due = now + calls[i].interval;
        } else {
            calls[i].cancelled = true;
        }
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error(std::string("Delayed call failed: ") + e.what());
        }
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const DelayedCall& c) { return c.cancelled || !c.owner; }),
                calls.end());
}

void DelayedCalls::Clear() { Calls().clear(); }

}  // namespace engine
