#pragma once
// The local advert drawn with the UI toolkit: a canvas over everything with a dark backdrop that
// catches every tap, a title, the seconds left, and a skip button shown when the provider offers it.
// It lives in the persistent scene, so a scene load does not take it away mid-advert.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/services/AdvertCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace shell {

class UiAdvertCard : public engine::AdvertCard {
public:
    // Above every game and menu canvas.
    static constexpr int kSortingOrder = 30000;

    UiAdvertCard(const std::string& placement, bool testMode);
    // The maker the local advert provider calls for a card where a screen is drawn.
    static std::unique_ptr<engine::AdvertCard> Make(const std::string& placement, bool testMode);

    void Refresh(int secondsLeft, bool skipOffered) override;
    bool TakeSkipPress() override;
    void Close() override;

    // The card's widgets (empty once closed), for tests and scripted taps.
    engine::GameObject* root() const { return root_.Get(); }
    engine::Button* skipButton() const { return skipButton_.Get(); }
    engine::Text* countdown() const { return countdown_.Get(); }

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> skipButton_;
    // Shared with the button's click handler, which may outlive this card by a frame.
    std::shared_ptr<int> skipPresses_ = std::make_shared<int>(0);
};

}  // namespace shell
