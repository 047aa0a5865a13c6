/*
 * Plays adverts without a remote service, one at a time. Show checks the request, asks the card
 * maker for a card and posts a start event; Update then counts real time and ends the advert
 * through Finish, which posts the outcome. With no card, the first Update ends it as watched.
 * Initialize must come before Show, or the show is refused.
 */
#include "platform/services/LocalAdverts.h"

#include <cmath>
#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/services/Adverts.h"

namespace engine {
namespace {
// Frame steps add up in binary fractions: 300 steps of 1/60 s must count as 5 s.
constexpr double kTimeSlack = 1e-6;

// A refused show still ends in a finish event, so a caller waiting for the outcome gets one. The
// error is queued first, so listeners learn the reason before the failure.
void Refuse(const std::string& placement, const std::string& why) {
    Log::Warning("Adverts: '" + placement + "' not shown: " + why);
    Adverts::Post(AdvertEvent::Error("'" + placement + "' " + why));
    Adverts::Post(AdvertEvent::Finish(placement, AdvertResult::Failed));
}
}  // namespace

LocalAdverts::LocalAdverts() : LocalAdverts(DrawnCards()) {}
LocalAdverts::LocalAdverts(AdvertCardMaker cardMaker) : cardMaker_(std::move(cardMaker)) {}

namespace {
// One maker shared by all local adverts, empty until one is set.
AdvertCardMaker& DrawnCardMaker() {
    static AdvertCardMaker maker;
    return maker;
}
}  // namespace

AdvertCardMaker LocalAdverts::DrawnCards() {
    return [](const std::string& placement, bool testMode) -> std::unique_ptr<AdvertCard> {
        // Painter and maker are looked up at each show, not when the provider is built, so either
        // may be set later and still count.
        if (!Graphics::painter() || !DrawnCardMaker()) return nullptr;
        return DrawnCardMaker()(placement, testMode);
    };
}

void LocalAdverts::SetDrawnCardMaker(AdvertCardMaker maker) { DrawnCardMaker() = std::move(maker); }

ScopedRestore LocalAdverts::UseDrawnCardMaker(AdvertCardMaker maker) {
    AdvertCardMaker previous = std::exchange(DrawnCardMaker(), std::move(maker));
    return ScopedRestore([previous = std::move(previous)] { DrawnCardMaker() = previous; });
}

bool LocalAdverts::IsKnownPlacement(const std::string& placement) {
    return placement == AdvertPlacement::kInterstitial || placement == AdvertPlacement::kRewarded;
}

void LocalAdverts::Initialize(const std::string& accountId, bool testMode) {
    initialized_ = true;
    testMode_ = testMode;
    Log::Message("Adverts: local adverts for account '" + accountId + "'" + (testMode ? " in test mode" : ""));
    Adverts::Post(AdvertEvent::Ready(AdvertPlacement::kInterstitial));
    Adverts::Post(AdvertEvent::Ready(AdvertPlacement::kRewarded));
}

bool LocalAdverts::IsReady(const std::string& placement) const {
    return initialized_ && !showing_ && IsKnownPlacement(placement);
}

void LocalAdverts::Show(const std::string& placement) {
    if (!IsKnownPlacement(placement)) return Refuse(placement, "is not a known placement");
    if (!initialized_) return Refuse(placement, "the advert service was not initialised");
    if (showing_) return Refuse(placement, "another advert is on screen");

    // The card is made before any state changes. A maker that throws or returns null leaves it
    // empty, and the advert then runs as if headless, ending as Finished.
    std::unique_ptr<AdvertCard> card;
    if (cardMaker_) {
        try {
            card = cardMaker_(placement, testMode_);
        } catch (const std::exception& e) {
            Log::Error(std::string("Adverts: the advert card could not be made: ") + e.what());
        } catch (...) {
            Log::Error("Adverts: the advert card could not be made");
        }
    }
    showing_ = true;
    placement_ = placement;
    skippable_ = placement == AdvertPlacement::kInterstitial;
    secondsShown_ = 0;
    card_ = std::move(card);
    if (card_) card_->Refresh(int(kShowSeconds), false);
    Adverts::Post(AdvertEvent::Start(placement));
}

bool LocalAdverts::skipOffered() const {
    // With the slack, 180 steps of 1/60 s count as 3 s even if their sum falls just short.
    return showing_ && skippable_ && secondsShown_ + kTimeSlack >= kSkipAfterSeconds;
}

void LocalAdverts::Update() {
    if (!showing_) return;
    // Nowhere to show it: the advert counts as watched at once.
    if (!card_) return Finish(AdvertResult::Finished);

    secondsShown_ += Time::unscaledDeltaTime();
    // Asked every frame, also before the skip is offered; a press reported at 2 s is dropped here
    // rather than acted on at 3 s.
    const bool pressed = card_->TakeSkipPress();
    // Tested before the time limit, so a press in the very last frame gives Skipped, not Finished.
    if (pressed && skipOffered()) return Finish(AdvertResult::Skipped);
    if (secondsShown_ + kTimeSlack >= kShowSeconds) return Finish(AdvertResult::Finished);
    // Rounds up: at 2.5 s the card says 3. The slack keeps a sum a hair under 4 s from showing 2
    // instead of 1.
    const int secondsLeft = int(std::ceil(kShowSeconds - secondsShown_ - kTimeSlack));
    card_->Refresh(secondsLeft, skipOffered());
}

void LocalAdverts::Finish(AdvertResult result) {
    if (card_) card_->Close();
    card_.reset();
    // Cleared before the event is posted, so by the time listeners hear of the finish another
    // advert can be shown.
    showing_ = false;
    Log::Message("Adverts: local '" + placement_ + "' advert ended: " + ToString(result));
    Adverts::Post(AdvertEvent::Finish(placement_, result));
}

// Ends the advert without an event. The initialised state is kept, so placements are ready again
// without another Initialize.
void LocalAdverts::Reset() {
    if (card_) card_->Close();
    card_.reset();
    showing_ = false;
    secondsShown_ = 0;
}

}  // namespace engine
