// The advert wrapper's interstitial rule in game time: the first game end shows one when ready, then
// none for 180 s of game time after one was watched or skipped; a failed or missing one leaves the
// next end free; time frozen in an end menu does not count, time in the menu screens does.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/services/Settings.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
class MiVantoAdsTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        adverts->SetReady("video", true);
        AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    }
    int Intersticiales() const {
        return int(std::count(adverts->shows().begin(), adverts->shows().end(), std::string("video")));
    }
    // Plays for this much game time, ends the game, lets the advert report, and starts the game again.
    int JugarYTerminar(float segundos) {
        StepSeconds(segundos, 0.25f);
        const int antes = Intersticiales();
        MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
        StepFrames(2);
        const int mostrados = Intersticiales() - antes;
        MenuJuegos::Actual()->ClickReplay();
        StepFrames(2);
        return mostrados;
    }
    shell::MiVantoAds& Anuncios() { return *shell::MiVantoAds::Actual(); }
};
}  // namespace

TEST_F(MiVantoAdsTest, TheWrapperLivesOnTheGlobalObjectAndStartsTheService) {
    ASSERT_NE(shell::MiVantoAds::Actual(), nullptr);
    EXPECT_EQ(&Anuncios().gameObject(), &VariablesGlobales::instance->gameObject());
    ASSERT_EQ(adverts->initializations().size(), 1u);
    EXPECT_EQ(adverts->initializations()[0].accountId, Settings::Text(Settings::kAdvertAccountId));
    EXPECT_EQ(adverts->initializations()[0].testMode, Settings::Flag(Settings::kAdvertTestMode));
    // Going back to the first screen makes no second wrapper.
    Arrancar();
    StepFrames(1);
    EXPECT_EQ(adverts->initializations().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<::MiVantoAds>().size(), 1u);
}

TEST_F(MiVantoAdsTest, OnePer180SecondsOfGameTime) {
    EXPECT_EQ(JugarYTerminar(5), 1) << "the first end of the run";
    EXPECT_EQ(JugarYTerminar(60), 0) << "60 s later";
    EXPECT_EQ(JugarYTerminar(100), 0) << "160 s later";
    EXPECT_EQ(JugarYTerminar(25), 1) << "185 s later";
    EXPECT_EQ(Anuncios().datosAnuncios.anunciosMostrados, 2);
}

TEST_F(MiVantoAdsTest, AMissingOrFailedInterstitialLeavesTheNextEndFree) {
    adverts->SetReady("video", false);
    EXPECT_EQ(JugarYTerminar(5), 0);
    adverts->SetReady("video", true);
    adverts->SetResult("video", AdvertResult::Failed);
    EXPECT_EQ(JugarYTerminar(5), 1);
    EXPECT_TRUE(log.Contains("MIO: The ad did not finish due to an error."));
    adverts->SetResult("video", AdvertResult::Skipped);
    EXPECT_EQ(JugarYTerminar(5), 1) << "the failed one did not start the interval";
    EXPECT_EQ(JugarYTerminar(5), 0) << "a skipped one did";
}

TEST_F(MiVantoAdsTest, FrozenMenuTimeDoesNotCountButMenuScreensDo) {
    EXPECT_EQ(JugarYTerminar(5), 1);
    // 200 real seconds in a frozen end menu.
    StepSeconds(2, 0.25f);
    MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
    StepSeconds(200, 0.25f);
    MenuJuegos::Actual()->ClickReplay();
    StepFrames(2);
    EXPECT_EQ(JugarYTerminar(10), 0);
    // 180 s on the options screen do count.
    MenuJuegos::Actual()->ClickBotonOpcionesJuego();
    StepSeconds(180, 0.25f);
    Abrir("G002_Flotadores");
    EXPECT_EQ(JugarYTerminar(1), 1);
}
