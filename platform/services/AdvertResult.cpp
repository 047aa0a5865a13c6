/*
 * Turns an advert's outcome into a constant name for log lines.
 */
#include "platform/services/AdvertResult.h"

namespace engine {

const char* ToString(AdvertResult result) {
    switch (result) {
        case AdvertResult::Failed: return "Failed";
        case AdvertResult::Skipped: return "Skipped";
        case AdvertResult::Finished: return "Finished";
    }
    // Reached only by a value cast from outside the enum.
    return "Unknown";
}

}  // namespace engine
