// Fingers reach the widgets they went down on: presses, releases, clicks, hovering, several fingers at
// once, and the "is this finger over the UI" question the games ask before reading a tap as play.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// Writes every pointer event it gets, like a seat button that is held between down and up.
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
public:
    std::vector<std::string> events;
    // Set by a press and cleared only by a release, so a widget that never hears the release goes
    // on reading held.
    bool held = false;
    void OnPointerDown(const PointerEventData& e) override { Note("down", e), held = true; }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e), held = false; }
    void OnPointerEnter(const PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }

private:
    // The finger's number follows the name, so a press by finger 1 is written as "down1" and a
    // test can tell whose event arrived.
    void Note(const char* what, const PointerEventData& e) { events.push_back(what + std::to_string(e.pointerId)); }
};

using Events = std::vector<std::string>;

class EventSystemTest : public UiFixture {};
}  // namespace

TEST_F(EventSystemTest, ClickReachesItsHandlerWithTheSender) {
    auto* button = WidgetWith<Button>("Play", {300, 300}, {200, 100});
    Button* sender = nullptr;
    int clicks = 0;
    button->onClick.AddListener([&](Button& b) {
        sender = &b;
        ++clicks;
        // The clicked widget is the selection while its handlers run (a game list reads its tile this way).
        EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &b.gameObject());
    });
    Tap(0, {310, 290});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, button);
    EXPECT_EQ(events().currentSelectedGameObject(), &button->gameObject());
}

TEST_F(EventSystemTest, TwoFingersHoldTwoButtonsAtOnce) {
    auto* left = WidgetWith<EventLog>("Left", {200, 200}, {200, 200});
    auto* right = WidgetWith<EventLog>("Right", {1700, 200}, {200, 200});
    // Both fingers go down before the one frame is stepped, so the two presses are handled in the
    // same frame.
    Input::FingerDown(1, {200, 200});
    Input::FingerDown(2, {1700, 200});
    StepFrames(1);
    EXPECT_TRUE(left->held);
    EXPECT_TRUE(right->held);

    Up(2, {1700, 200});
    EXPECT_TRUE(left->held) << "lifting one finger leaves the other button held";
    EXPECT_FALSE(right->held);
    Up(1, {200, 200});
    // A finger enters before it presses, and on lifting the release comes before the click and the
    // exit comes last. Each list holds one finger's number only, so neither button heard the
    // other's finger.
    EXPECT_EQ(left->events, (Events{"enter1", "down1", "up1", "click1", "exit1"}));
    EXPECT_EQ(right->events, (Events{"enter2", "down2", "up2", "click2", "exit2"}));
}

TEST_F(EventSystemTest, ButtonsPressedByTwoFingersShowPressedTogether) {
    auto* a = WidgetWith<Button>("A", {200, 200}, {200, 200});
    auto* b = WidgetWith<Button>("B", {800, 200}, {200, 200});
    // The finger numbers are neither consecutive nor counted from zero, so a press has to be kept
    // by its number and not by its place.
    Input::FingerDown(4, {200, 200});
    Input::FingerDown(7, {800, 200});
    StepFrames(1);
    EXPECT_TRUE(a->isPressed());
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(a->GetComponent<Image>()->stateTint(), a->pressedColor);
    Up(4, {200, 200});
    EXPECT_FALSE(a->isPressed());
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(a->GetComponent<Image>()->stateTint(), a->normalColor);
}

TEST_F(EventSystemTest, FingerSlidingOffAButtonEndsThePressWithoutAClick) {
    auto* button = WidgetWith<Button>("Play", {300, 300}, {200, 100});
    // The log sits on the same object as the button, and both hear each event.
    auto* log = button->gameObject().AddComponent<EventLog>();
    int clicks = 0;
    button->onClick.AddListener([&](Button&) { ++clicks; });

    Down(0, {300, 300});
    EXPECT_TRUE(button->isPressed());
    // The button is 200 wide around x = 300 and so covers 200 to 400: 700 is off it and 320 is
    // back on it.
    MoveTo(0, {700, 300});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->normalColor);
    // Back over it while still held: pressed again; off again and up: no click.
    MoveTo(0, {320, 300});
    EXPECT_TRUE(button->isPressed());
    MoveTo(0, {700, 300});
    Up(0, {700, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    // The widget that took the press still hears the release, wherever it happened.
    EXPECT_EQ(log->events, (Events{"enter0", "down0", "exit0", "enter0", "exit0", "up0"}));
}

TEST_F(EventSystemTest, ReleaseOverAnotherWidgetClicksNeither) {
    auto* first = WidgetWith<EventLog>("First", {200, 200}, {100, 100});
    auto* second = WidgetWith<EventLog>("Second", {600, 200}, {100, 100});
    Down(3, {200, 200});
    MoveTo(3, {600, 200});
    Up(3, {600, 200});
    // A click needs the press and the release on the same widget. The release goes to the one that
    // took the press, although the finger is over the other by then.
    EXPECT_EQ(first->events, (Events{"enter3", "down3", "exit3", "up3"}));
    // Hovering follows the finger, so the second widget is entered and left but never pressed.
    EXPECT_EQ(second->events, (Events{"enter3", "exit3"}));
}

TEST_F(EventSystemTest, FingerOverAPanelIsOverTheInterface) {
    // The position is the centre: 400 by 400 around {960, 540} covers 760 to 1160 across and 340
    // to 740 up. {1160, 740} is therefore its very corner, which counts as inside, and {1200, 540}
    // lies 40 beyond.
    Widget("Panel", {960, 540}, {400, 400});
    auto* glass = Widget("Glass", {200, 900}, {200, 200});
    glass->GetComponent<Image>()->raycastTarget = false;

    struct Case {
        const char* what;
        Vector2 at;
        bool over;
    } cases[] = {
        {"on the panel", {960, 540}, true},
        {"on its edge", {1160, 740}, true},
        {"beside it", {1200, 540}, false},
        {"on a graphic that lets taps through", {200, 900}, false},
    };
    // The index is also the finger's number, so each case uses a finger of its own. The question
    // is asked before the finger lifts, since one that is not down is over nothing.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].what);
        Down(i, cases[i].at);
        EXPECT_EQ(events().IsPointerOverGameObject(i), cases[i].over);
        Up(i, cases[i].at);
    }
    EXPECT_FALSE(events().IsPointerOverGameObject(42)) << "a finger that is not down";

    // A finger that slides off the panel is no longer over it.
    Down(9, {960, 540});
    MoveTo(9, {1500, 540});
    EXPECT_FALSE(events().IsPointerOverGameObject(9));
    Up(9, {1500, 540});

    // The mouse pointer, asked where it is now.
    Input::MouseMove({960, 540});
    // No frame is stepped between the move and the question, so the answer cannot be left over
    // from hovering worked out earlier.
    EXPECT_TRUE(events().IsPointerOverGameObject());
    Input::MouseMove({50, 50});
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TopmostWidgetTakesThePress) {
    // Later siblings are drawn over earlier ones; a higher canvas order is drawn over everything.
    auto* below = WidgetWith<EventLog>("Below", {500, 500}, {300, 300});
    auto* above = WidgetWith<EventLog>("Above", {500, 500}, {100, 100});
    Tap(1, {500, 500});
    EXPECT_TRUE(below->events.empty());
    // The five are enter, down, up, click and exit. The widget below gets none of them, not even
    // enter, though the finger is inside it too.
    EXPECT_EQ(above->events.size(), 5u);

    Canvas* overlay = Canvas::Create("Overlay", 5);
    auto* cover = RectTransform::Create("Cover", &overlay->transform());
    cover->StretchToParent();
    // The Image is what a finger can hit; the log only listens on the same object.
    auto* coverLog = cover->gameObject().AddComponent<Image>()->gameObject().AddComponent<EventLog>();
    Tap(1, {500, 500});
    EXPECT_EQ(coverLog->events.size(), 5u);
    // Still the five from the first tap, so the cover kept the second one to itself.
    EXPECT_EQ(above->events.size(), 5u);
}

TEST_F(EventSystemTest, PressOnAChildReachesTheNearestParentThatListens) {
    auto* button = WidgetWith<Button>("Button", {400, 400}, {300, 120});
    auto* label = Widget("Label", {0, 0}, {100, 40}, &button->transform());
    // Anchored to the middle of its parent, the label at {0, 0} has its centre at {400, 400}, just
    // where the tap lands. It has no click handler, so the click has to climb to the button.
    label->anchorMin = label->anchorMax = {0.5f, 0.5f};
    int clicks = 0;
    button->onClick.AddListener([&](Button&) { ++clicks; });
    Tap(0, {400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SecondFingerOnAHeldWidgetIsNotCountedApart) {
    auto* seat = WidgetWith<EventLog>("Seat", {300, 300}, {200, 200});
    // Both points lie within the seat, which covers 200 to 400 across.
    Input::FingerDown(1, {280, 300});
    Input::FingerDown(2, {320, 300});
    StepFrames(1);
    Up(2, {320, 300});
    EXPECT_FALSE(seat->held) << "either finger lifting releases it";
    Up(1, {280, 300});
}

TEST_F(EventSystemTest, HiddenOrDisabledWidgetsTakeNoEvents) {
    auto* seat = WidgetWith<EventLog>("Seat", {300, 300}, {200, 200});
    auto* button = WidgetWith<Button>("Off", {900, 300}, {200, 200});
    button->interactable = false;
    int clicks = 0;
    button->onClick.AddListener([&](Button&) { ++clicks; });

    Tap(0, {900, 300});
    EXPECT_EQ(clicks, 0);
    StepFrames(1);
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->disabledColor);

    // Hidden while held: the release goes nowhere, so the seat still reads held.
    Down(1, {300, 300});
    seat->gameObject().SetActive(false);
    Up(1, {300, 300});
    EXPECT_TRUE(seat->held);
    // Hiding it sends no exit either, so the list ends with the press.
    EXPECT_EQ(seat->events, (Events{"enter1", "down1"}));
    // Hidden, it is not tapped either.
    Tap(2, {300, 300});
    EXPECT_EQ(seat->events.size(), 2u);
    EXPECT_FALSE(events().IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, FailingHandlerIsLoggedAndTheOthersStillRun) {
    auto* button = WidgetWith<Button>("Play", {300, 300}, {200, 100});
    int later = 0;
    // The failing listener is added first, so the second one runs only if the exception is caught
    // for each listener separately.
    button->onClick.AddListener([](Button&) { throw std::runtime_error("boom"); });
    button->onClick.AddListener([&](Button&) { ++later; });
    Tap(0, {300, 300});
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(EventSystemTest, ListenerBoundToADestroyedComponentIsSkipped) {
    struct Counter : Component {
        int clicks = 0;
        void Count() { ++clicks; }
    };
    auto* button = WidgetWith<Button>("Play", {300, 300}, {200, 100});
    GameObject* owner = Make("Owner");
    auto* counter = owner->AddComponent<Counter>();
    button->onClick.AddListener(counter, &Counter::Count);
    Tap(0, {300, 300});
    EXPECT_EQ(counter->clicks, 1);
    // The object is gone once the frame has been stepped, and counter with it, so from here the
    // test reads only the log. An empty log shows that the dead listener is passed over silently
    // and not called and caught.
    Destroy(owner);
    StepFrames(1);
    Tap(0, {300, 300});  // no crash: the handler reads its target through a handle
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventSystemTest, WidgetDestroyedWhileHeldIsForgotten) {
    auto* seat = WidgetWith<EventLog>("Seat", {300, 300}, {200, 200});
    Down(0, {300, 300});
    // Destroyed with the finger still down, so the move and the release below arrive for a press
    // whose widget is gone. The seat pointer must not be used after this.
    Destroy(&seat->gameObject());
    StepFrames(1);
    MoveTo(0, {400, 300});
    Up(0, {400, 300});
    StepFrames(1);
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, TapOnNothingClearsTheSelection) {
    auto* button = WidgetWith<Button>("Play", {300, 300}, {200, 100});
    Tap(0, {300, 300});
    EXPECT_EQ(events().currentSelectedGameObject(), &button->gameObject());
    Tap(0, {1500, 900});
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, SceneLoadLetsGoOfHeldWidgets) {
    // An overlay kept across loads, held by a finger when the next scene comes.
    Canvas* overlay = Canvas::Create("Overlay", 10);
    // Without this the load would destroy the button, and the checks below would read a dead
    // object.
    DontDestroyOnLoad(&overlay->gameObject());
    auto* kept = WidgetWith<Button>("Kept", {300, 300}, {200, 200}, &overlay->transform());
    auto* keptLog = kept->gameObject().AddComponent<EventLog>();
    Down(0, {300, 300});
    EXPECT_TRUE(kept->isPressed());

    SceneManager::LoadScene("Test");
    StepFrames(1);
    EXPECT_FALSE(kept->isPressed());
    EXPECT_FALSE(keptLog->held);
    // The finger still down presses nothing in the new scene; lifting it clicks nothing.
    int clicks = 0;
    // Added after the load, so it counts only a click made by lifting the finger.
    kept->onClick.AddListener([&](Button&) { ++clicks; });
    Up(0, {300, 300});
    EXPECT_EQ(clicks, 0);
    // The load ends the press with up0 and exit0 and no click. The finger is still on the button,
    // so it enters again, but that press is forgotten: lifting brings only the last exit0, with no
    // second up0.
    EXPECT_EQ(keptLog->events, (Events{"enter0", "down0", "up0", "exit0", "enter0", "exit0"}));
}

TEST_F(EventSystemTest, ButtonTintsAnImageAddedAfterIt) {
    // Built by hand to control the order in which the two components are added.
    auto* rt = RectTransform::Create("Late", &canvas->transform());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = {300, 300};
    auto* button = rt->gameObject().AddComponent<Button>();
    auto* image = rt->gameObject().AddComponent<Image>();
    // The button was added when there was no image to find, so the press has to reach one that
    // came later.
    Down(0, {300, 300});
    EXPECT_EQ(image->stateTint(), button->pressedColor);
    Up(0, {300, 300});
}
