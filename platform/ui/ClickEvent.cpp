#include "platform/ui/ClickEvent.h"

#include <exception>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace engine {

void ClickEvent::Invoke(Button& sender) const {
    // A handler may add or clear handlers: run the ones present when the click came.
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& handler : snapshot) {
        try {
            handler(sender);
        } catch (const std::exception& e) {
            Log::Error("Click handler of '" + sender.gameObject().name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("Click handler of '" + sender.gameObject().name + "' failed");
        }
    }
}

}  // namespace engine
