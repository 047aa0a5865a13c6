#pragma once
// The headless world of game and menu tests: the engine fixture plus recording fakes for every outside
// service (analytics, adverts, share sheet, web pages), so no test reaches anything beyond the process,
// and seat helpers that press a player's button or push a player's stick as a finger would.
#include <memory>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/RecordingAdverts.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingShare.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Share.h"
#include "platform/services/Url.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class WorldFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fakes.push_back(engine::Analytics::UseProvider(analytics));
        fakes.push_back(engine::Adverts::UseProvider(adverts));
        fakes.push_back(engine::Share::UseProvider(share));
        fakes.push_back(engine::Url::UseProvider(urls));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The providers from before the test come back, in reverse order; then listeners and queues go.
        while (!fakes.empty()) fakes.pop_back();
        engine::Analytics::ResetProvider();
        engine::Adverts::ResetProvider();
        engine::Share::ResetProvider();
        engine::Url::ResetProvider();
    }

    // Seat input; a failure (no such seat in the scene) fails the test.
    void PressSeat(int player) { EXPECT_EQ(EntradaAsientos::Pulsar(player), ""); }
    void ReleaseSeat(int player) { EXPECT_EQ(EntradaAsientos::Soltar(player), ""); }
    void PushStick(int player, engine::Vector2 direction) { EXPECT_EQ(EntradaAsientos::Empujar(player, direction), ""); }

    std::vector<engine::ScopedRestore> fakes;
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    std::shared_ptr<engine::RecordingAdverts> adverts = std::make_shared<engine::RecordingAdverts>();
    std::shared_ptr<engine::RecordingShare> share = std::make_shared<engine::RecordingShare>();
    std::shared_ptr<engine::RecordingUrlOpener> urls = std::make_shared<engine::RecordingUrlOpener>();
};

}  // namespace testing_support
