// A scoped provider is in place while its guard lives and the one before it comes back when it goes,
// for every outside service, nested or moved, and early when asked.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/render/Graphics.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Share.h"
#include "platform/services/Url.h"
#include "tests/support/RecordingPainter.h"

namespace {
using namespace engine;

// The same steps for any service: a permanent provider, then two nested scoped ones.
template <class Service, class Fake> void NestedScopesRestoreInOrder() {
    auto outer = std::make_shared<Fake>();
    auto middle = std::make_shared<Fake>();
    auto inner = std::make_shared<Fake>();
    Service::SetProvider(outer);
    {
        ScopedRestore first = Service::UseProvider(middle);
        EXPECT_EQ(Service::provider(), middle);
        {
            // Moved into another guard: restored once, when the last owner goes.
            ScopedRestore second = Service::UseProvider(inner);
            ScopedRestore moved = std::move(second);
            EXPECT_EQ(Service::provider(), inner);
        }
        EXPECT_EQ(Service::provider(), middle);
        // Asked early: back now, and not again when the guard goes.
        first.Restore();
        EXPECT_EQ(Service::provider(), outer);
        Service::SetProvider(inner);
    }
    EXPECT_EQ(Service::provider(), inner) << "a guard already restored put a provider back a second time";
    Service::ResetProvider();
}
}  // namespace

TEST(ScopedProviderTest, EveryServiceGetsItsPreviousProviderBackOnExit) {
    NestedScopesRestoreInOrder<Adverts, RecordingAdverts>();
    NestedScopesRestoreInOrder<Analytics, RecordingAnalytics>();
    NestedScopesRestoreInOrder<Share, RecordingShare>();
    NestedScopesRestoreInOrder<Url, RecordingUrlOpener>();
}

TEST(ScopedProviderTest, AScopedNullSwitchesAServiceOffOnlyForTheScope) {
    auto opener = std::make_shared<RecordingUrlOpener>();
    Url::SetProvider(opener);
    {
        ScopedRestore off = Url::UseProvider(nullptr);
        EXPECT_FALSE(Url::Open("https://example.org"));
    }
    EXPECT_TRUE(Url::Open("https://example.org"));
    Url::ResetProvider();
}

TEST(ScopedProviderTest, TheScopedPainterSeamPutsThePainterBeforeItBack) {
    testing_support::RecordingPainter window, offscreen;
    Graphics::SetPainter(&window);
    {
        ScopedRestore drawing = Graphics::UsePainter(&offscreen);
        EXPECT_EQ(Graphics::painter(), &offscreen);
        ScopedRestore none = Graphics::UsePainter(nullptr);
        EXPECT_EQ(Graphics::painter(), nullptr);
    }
    EXPECT_EQ(Graphics::painter(), &window);
    Graphics::SetPainter(nullptr);
}
