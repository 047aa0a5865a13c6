/*
 * Draws an advert card from canvas widgets and leaves its owner to drive it by polling. The
 * constructor lays out the backdrop, the texts and a hidden skip button; Refresh then writes the
 * seconds left and shows or hides that button. A tap on the button just raises a shared counter,
 * which TakeSkipPress reads and clears, so the card does not close itself. Close takes away the
 * canvas with everything hung on it.
 */
#include "shell/ads/UiAdvertCard.h"

#include "platform/core/Engine.h"
#include "platform/services/AdvertResult.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace shell {
using namespace engine;

namespace {
// A text box hung on the card at a height fraction (0 bottom, 1 top), as wide as the card.
Text* AddLabel(Transform& parent, const std::string& name, float heightFraction, float fontSize,
               const std::string& text) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    // Equal anchor heights give the box no height of its own, so sizeDelta supplies it: 1.6 times
    // the font, 153.6 units for the title's 96. The width is the parent's less 160.
    rect->anchorMin = {0.f, heightFraction};
    rect->anchorMax = {1.f, heightFraction};
    rect->sizeDelta = {-160.f, fontSize * 1.6f};
    Text* label = rect->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAlign::MiddleCenter;
    label->color = Color::white();
    // Labels let taps through, so a tap on the skip button's text reaches the button beneath.
    label->raycastTarget = false;
    return label;
}
}  // namespace

UiAdvertCard::UiAdvertCard(const std::string& placement, bool testMode) {
    Canvas* canvas = Canvas::Create("AdvertCard", kSortingOrder);
    root_ = &canvas->gameObject();
    Engine::DontDestroyOnLoad(root_.Get());
    Transform& card = canvas->transform();

    RectTransform* backdrop = RectTransform::Create("Backdrop", &card);
    backdrop->StretchToParent();
    Image* backdropImage = backdrop->gameObject().AddComponent<Image>();
    backdropImage->color = Color(0.08f, 0.08f, 0.12f, 1.f);
    backdropImage->raycastTarget = true;

    const bool rewarded = placement == AdvertPlacement::kRewarded;
    AddLabel(card, "Title", 0.62f, 96.f, testMode ? "Test advertisement" : "Advertisement");
    AddLabel(card, "Subtitle", 0.5f, 44.f,
             rewarded ? "Watch to the end to get your reward" : "The game goes on after the advert");
    countdown_ = AddLabel(card, "Countdown", 0.36f, 56.f, "");

    RectTransform* skip = RectTransform::Create("SkipButton", &card);
    skip->anchorMin = skip->anchorMax = {1.f, 0.f};
    skip->pivot = {1.f, 0.f};
    skip->anchoredPosition = {-60.f, 60.f};
    skip->sizeDelta = {280.f, 110.f};
    Image* skipImage = skip->gameObject().AddComponent<Image>();
    skipImage->color = Color(0.25f, 0.25f, 0.3f, 1.f);
    Button* button = skip->gameObject().AddComponent<Button>();
    std::shared_ptr<int> presses = skipPresses_;
    button->onClick.AddListener([presses](Button&) { ++*presses; });
    skipButton_ = button;
    Text* skipLabel = AddLabel(skip->transform(), "SkipLabel", 0.5f, 48.f, "Skip");
    // Replaces the anchors and size AddLabel gave, which would leave the text 280 - 160 = 120
    // units wide on the button.
    skipLabel->GetComponent<RectTransform>()->StretchToParent();
    skip->gameObject().SetActive(false);
}

void UiAdvertCard::Refresh(int secondsLeft, bool skipOffered) {
    if (Text* text = countdown_.Get()) text->text = std::to_string(secondsLeft);
    if (Button* button = skipButton_.Get()) button->gameObject().SetActive(skipOffered);
}

bool UiAdvertCard::TakeSkipPress() {
    // Several taps between two calls count as one press: a counter of 3 gives true once, then
    // false until the next tap.
    const bool pressed = *skipPresses_ > 0;
    *skipPresses_ = 0;
    return pressed;
}

void UiAdvertCard::Close() {
    if (GameObject* object = root_.Get()) {
        // Hidden now, so this frame no longer draws it or sends it taps; gone at the end of the frame.
        object->SetActive(false);
        Engine::Destroy(object);
    }
    // With the handle empty, a second Close skips the destruction.
    root_.Reset();
}

std::unique_ptr<AdvertCard> UiAdvertCard::Make(const std::string& placement, bool testMode) {
    return std::make_unique<UiAdvertCard>(placement, testMode);
}

}  // namespace shell
