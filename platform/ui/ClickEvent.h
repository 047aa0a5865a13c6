#pragma once
// The handlers a button calls when clicked; each receives the button that was clicked. Handlers bound
// to a component stop being called once that component is destroyed.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Button;

class ClickEvent {
public:
    using Handler = std::function<void(Button& sender)>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    template <class T> void AddListener(T* target, void (T::*method)(Button&)) {
        static_assert(std::is_base_of_v<Object, T>, "bound handlers belong to engine objects");
        Ref<T> ref(target);
        handlers_.push_back([ref, method](Button& sender) {
            if (T* live = ref.Get()) (live->*method)(sender);
        });
    }
    template <class T> void AddListener(T* target, void (T::*method)()) {
        static_assert(std::is_base_of_v<Object, T>, "bound handlers belong to engine objects");
        Ref<T> ref(target);
        handlers_.push_back([ref, method](Button&) {
            if (T* live = ref.Get()) (live->*method)();
        });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    int listenerCount() const { return int(handlers_.size()); }

    // Calls every handler in the order added; one that throws is logged and the rest still run.
    void Invoke(Button& sender) const;

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
