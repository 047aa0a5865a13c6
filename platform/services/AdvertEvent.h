#pragma once
// One notification of the advertising service, queued until the frame loop hands it to the listeners.
#include <string>

#include "platform/services/AdvertResult.h"

namespace engine {

struct AdvertEvent {
    enum class Kind { Ready, Error, Start, Finish };
    Kind kind = Kind::Ready;
    std::string placement;
    // Finish only.
    AdvertResult result = AdvertResult::Failed;
    // Error only.
    std::string message;

    static AdvertEvent Ready(std::string placement) { return {Kind::Ready, std::move(placement), {}, {}}; }
    static AdvertEvent Error(std::string message) { return {Kind::Error, {}, {}, std::move(message)}; }
    static AdvertEvent Start(std::string placement) { return {Kind::Start, std::move(placement), {}, {}}; }
    static AdvertEvent Finish(std::string placement, AdvertResult result) {
        return {Kind::Finish, std::move(placement), result, {}};
    }
    bool operator==(const AdvertEvent&) const = default;
};

}  // namespace engine
