#pragma once
// The queue of delayed and repeating calls of every component, fired in game time.
#include <functional>
#include <string>

namespace engine {

class Component;

class DelayedCalls {
public:
    static void Add(Component* owner, std::string key, std::function<void()> call, float delay, float interval);
    static void Cancel(const Component* owner, const std::string* key);
    static bool IsPending(const Component* owner, const std::string* key);
    // Fires every call that is due; calls whose owner is gone are dropped.
    static void FireDue();
    static void Clear();
};

}  // namespace engine
