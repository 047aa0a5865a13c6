#pragma once
// The full-screen picture of a local advert: the provider keeps the time, the card only shows it
// and reports the skip button.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AdvertCard {
public:
    virtual ~AdvertCard() = default;
    // Shows the seconds still to watch, and the skip button once it is offered.
    virtual void Refresh(int secondsLeft, bool skipOffered) = 0;
    // True once for each press of skip since the last call (presses before it is offered are dropped).
    virtual bool TakeSkipPress() = 0;
    // Takes the card off the screen at once.
    virtual void Close() = 0;
};

// Makes the card of one advert; a null card means there is nowhere to show it (headless).
using AdvertCardMaker = std::function<std::unique_ptr<AdvertCard>(const std::string& placement, bool testMode)>;

}  // namespace engine
