#pragma once
// Adverts made on this machine. Where something is drawn, an advert is a full-screen card shown for
// 5 s of real time (the interstitial offers a skip after 3 s, the rewarded one none); headless, it
// finishes on the next frame. Both placements are ready once initialised, unless one is showing.
#include <memory>
#include <string>

#include "platform/core/ScopedRestore.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/AdvertProvider.h"
#include "platform/services/AdvertResult.h"

namespace engine {

class LocalAdverts : public AdvertProvider {
public:
    static constexpr double kShowSeconds = 5.0;
    static constexpr double kSkipAfterSeconds = 3.0;

    // Without a maker: cards when a painter is set (Graphics::painter()), none headless.
    LocalAdverts();
    explicit LocalAdverts(AdvertCardMaker cardMaker);

    void Initialize(const std::string& accountId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Update() override;
    void Reset() override;

    bool isShowing() const { return showing_; }
    // Real time the current advert has been on screen.
    double secondsShown() const { return secondsShown_; }
    // Whether the skip button is on the card now.
    bool skipOffered() const;

    static bool IsKnownPlacement(const std::string& placement);
    // The default maker: where a painter is set, a card from the drawn-card maker (the shell installs its
    // card there), else none.
    static AdvertCardMaker DrawnCards();
    static void SetDrawnCardMaker(AdvertCardMaker maker);
    static ScopedRestore UseDrawnCardMaker(AdvertCardMaker maker);

private:
    void Finish(AdvertResult result);

    AdvertCardMaker cardMaker_;
    bool initialized_ = false;
    bool testMode_ = false;
    bool showing_ = false;
    std::string placement_;
    bool skippable_ = false;
    double secondsShown_ = 0;
    std::unique_ptr<AdvertCard> card_;
};

}  // namespace engine
