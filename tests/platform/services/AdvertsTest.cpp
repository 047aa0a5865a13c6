/*
 * Exercises the static Adverts service, which stands between code that shows adverts and the
 * provider that runs them. Show passes the request to the provider, the outcomes wait in a queue,
 * and listeners hear them when StepFrames runs the next engine frame, so a typical test shows,
 * steps and then looks at what was recorded. Provider, queue and listener list are shared by the
 * process, which is why the fixture resets them around each test. Other cases cover listeners that
 * leave, throw or are destroyed around the moment of delivery.
 */
#include "platform/services/Adverts.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "tests/platform/services/AdvertsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {
using engine::AdvertEvent;
using engine::AdvertResult;
using engine::Adverts;
using adverts_test::RecordingListener;

constexpr const char* kVideo = engine::AdvertPlacement::kInterstitial;
constexpr const char* kRewarded = engine::AdvertPlacement::kRewarded;

// The recording provider behind the service, and one listener.
class AdvertsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The reset has to come before AddListener, because resetting the provider also
        // disconnects the listeners.
        Adverts::ResetProvider();
        Adverts::SetProvider(fake);
        Adverts::AddListener(listener);
    }
    void TearDown() override {
        Adverts::ResetProvider();
        EngineFixture::TearDown();
    }

    // The test shares ownership with the service, so it can still script the fake, read its record
    // and install it again after the service has switched to another provider.
    std::shared_ptr<engine::RecordingAdverts> fake = std::make_shared<engine::RecordingAdverts>();
    RecordingListener listener;
};

// A scene component that listens, as the advert wrapper does.
class ListeningComponent : public engine::Component, public engine::AdvertListener {
public:
    // Nothing here removes the component again: leaving the list when it is destroyed is up to the
    // AdvertListener base, and ADestroyedListenerIsNeverCalled depends on that.
    void Awake() override { Adverts::AddListener(*this); }
    void OnAdvertFinish(const std::string&, AdvertResult) override { ++finishes; }
    int finishes = 0;
};

class ThrowingListener : public engine::AdvertListener {
public:
    void OnAdvertFinish(const std::string&, AdvertResult) override { throw std::runtime_error("listener broke"); }
};

class LeavingListener : public engine::AdvertListener {
public:
    // Leaves during Start, while the Finish of the same show is still to come in that delivery. A
    // finish counted here would mean that the service kept calling a listener that had already
    // left.
    void OnAdvertStart(const std::string&) override {
        Adverts::RemoveListener(*this);
        if (other) Adverts::RemoveListener(*other);
    }
    void OnAdvertFinish(const std::string&, AdvertResult) override { ++finishes; }
    // Optional and not owned; when null, the listener removes only itself.
    engine::AdvertListener* other = nullptr;
    int finishes = 0;
};
}  // namespace

TEST_F(AdvertsTest, OutcomesReachListenersOnTheNextFrameNeverInsideShow) {
    fake->SetReady(kVideo, true);
    fake->SetResult(kVideo, AdvertResult::Skipped);
    Adverts::Show(kVideo);
    EXPECT_TRUE(listener.events.empty());

    StepFrames(1);
    EXPECT_EQ(listener.events, (std::vector<AdvertEvent>{AdvertEvent::Start(kVideo),
                                                         AdvertEvent::Finish(kVideo, AdvertResult::Skipped)}));
    // Three more frames show that the events were taken off the queue when delivered and are not
    // told again.
    StepFrames(3);
    EXPECT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(fake->shows(), (std::vector<std::string>{kVideo}));
}

// One row of the table below. The chosen result is what the fake is told to give and the expected
// one is what a listener hears; they differ when the placement is not ready, where Finished is
// chosen but Failed is heard.
struct ShowCase {
    const char* name;
    const char* placement;
    bool ready;
    AdvertResult chosen;
    AdvertResult expected;
};

class AdvertsShowTest : public AdvertsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdvertsShowTest, TheTestChoosesReadinessAndTheResultOfEachShow) {
    const ShowCase& c = GetParam();
    fake->SetReady(c.placement, c.ready);
    fake->SetResult(c.placement, c.chosen);
    EXPECT_EQ(Adverts::IsReady(c.placement), c.ready);
    Adverts::Show(c.placement);
    StepFrames(1);
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(c.placement, c.expected)}));
    // A placement that was not ready reports an error before its failure.
    const bool errorHeard = !listener.events.empty() && listener.events.front().kind == AdvertEvent::Kind::Error;
    // Checked in both directions: a show that was not ready starts with an error, and a ready one
    // must not.
    EXPECT_EQ(errorHeard, !c.ready);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Placements, AdvertsShowTest,
    ::testing::Values(ShowCase{"RewardedWatched", kRewarded, true, AdvertResult::Finished, AdvertResult::Finished},
                      ShowCase{"RewardedSkipped", kRewarded, true, AdvertResult::Skipped, AdvertResult::Skipped},
                      ShowCase{"InterstitialFailed", kVideo, true, AdvertResult::Failed, AdvertResult::Failed},
                      ShowCase{"NotReadyFailsWhateverWasChosen", kVideo, false, AdvertResult::Finished,
                               AdvertResult::Failed},
                      ShowCase{"UnknownPlacement", "banner", false, AdvertResult::Finished, AdvertResult::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertsTest, InitialisationReachesTheProviderWithAccountAndTestFlag) {
    Adverts::Initialize("acct-42", true);
    // The account is the same as before, yet a second record is expected: the service passes each
    // call on and does not merge repeats.
    Adverts::Initialize("acct-42", false);
    EXPECT_EQ(fake->initializations(), (std::vector<engine::RecordingAdverts::Initialization>{
                                           {"acct-42", true}, {"acct-42", false}}));
}

TEST_F(AdvertsTest, AListenerAddedTwiceHearsOnceAndARemovedOneHearsNothing) {
    RecordingListener second;
    // SetUp has already added this listener, so this is the second time.
    Adverts::AddListener(listener);
    Adverts::AddListener(second);
    Adverts::RemoveListener(second);
    EXPECT_FALSE(second.isConnected());
    fake->SetReady(kRewarded, true);
    Adverts::Show(kRewarded);
    StepFrames(1);
    EXPECT_EQ(listener.Finishes().size(), 1u);
    EXPECT_TRUE(second.events.empty());
}

TEST_F(AdvertsTest, ADestroyedListenerIsNeverCalled) {
    fake->SetReady(kRewarded, true);
    auto plain = std::make_unique<RecordingListener>();
    Adverts::AddListener(*plain);
    engine::GameObject* go = Make("Wrapper");
    auto* component = go->AddComponent<ListeningComponent>();
    // The raw pointer could not tell whether the component is still alive; the Ref turns false
    // once it has been destroyed.
    engine::Ref<ListeningComponent> ref(component);

    Adverts::Show(kRewarded);
    // The plain listener dies after Show but before delivery, and without RemoveListener, so its
    // destructor has to take it off the list that the coming frame walks.
    plain.reset();
    engine::Destroy(go);
    StepFrames(1);  // the object goes at the end of this frame, after the delivery
    ASSERT_EQ(listener.Finishes().size(), 1u);
    EXPECT_FALSE(ref);

    // Its successor shows again: the dead listeners are off the list (AddressSanitizer watches).
    Adverts::Show(kRewarded);
    StepFrames(1);
    EXPECT_EQ(listener.Finishes().size(), 2u);
}

TEST_F(AdvertsTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    ThrowingListener thrower;
    RecordingListener after;
    // Taking the fixture's listener out leaves the thrower first in line, so the one behind it
    // hears the finish only if delivery goes on after the exception.
    Adverts::RemoveListener(listener);
    Adverts::AddListener(thrower);
    Adverts::AddListener(after);
    fake->SetReady(kVideo, true);
    Adverts::Show(kVideo);
    EXPECT_NO_THROW(StepFrames(1));
    EXPECT_TRUE(log.Contains("listener broke"));
    EXPECT_EQ(after.Finishes().size(), 1u);
}

TEST_F(AdvertsTest, AListenerMayRemoveItselfAndOthersWhileBeingTold) {
    LeavingListener leaving;
    RecordingListener victim;
    leaving.other = &victim;
    Adverts::RemoveListener(listener);
    // The order of adding matters: the leaving listener is told first and drops the victim before
    // the victim's turn for the same Start event.
    Adverts::AddListener(leaving);
    Adverts::AddListener(victim);
    fake->SetReady(kVideo, true);
    Adverts::Show(kVideo);
    StepFrames(1);
    EXPECT_EQ(leaving.finishes, 0);
    EXPECT_TRUE(victim.events.empty());
}

TEST_F(AdvertsTest, WithoutAProviderNothingIsReadyOrShown) {
    Adverts::SetProvider(nullptr);
    EXPECT_FALSE(Adverts::IsReady(kVideo));
    Adverts::Initialize("acct", false);
    Adverts::Show(kVideo);
    StepFrames(2);
    // With no provider a show is silent. Not even a Failed finish arrives, unlike a show of a
    // placement that is not ready.
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AdvertsTest, EventsQueuedBeforeAProviderChangeOrAnEngineResetAreDropped) {
    fake->SetReady(kVideo, true);
    Adverts::Show(kVideo);
    // Both halves of the test act between Show and the frame that would deliver, the gap in which
    // the events exist only in the queue.
    Adverts::SetProvider(std::make_shared<engine::RecordingAdverts>());
    StepFrames(1);
    EXPECT_TRUE(listener.events.empty());

    Adverts::SetProvider(fake);
    Adverts::Show(kVideo);
    engine::Engine::Reset();
    StepFrames(1);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AdvertsTest, ResettingTheServiceDisconnectsListenersAndRestoresTheLocalProvider) {
    Adverts::ResetProvider();
    EXPECT_FALSE(listener.isConnected());
    // The cast checks the kind of provider as well as its presence, since it gives null for a
    // provider of another type.
    EXPECT_NE(std::dynamic_pointer_cast<engine::LocalAdverts>(Adverts::provider()), nullptr);
}
