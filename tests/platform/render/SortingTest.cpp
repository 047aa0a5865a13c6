/*
 * Checks the order in which renderers are drawn: by layer rank, then by order within the layer,
 * then by creation. Most tests add named sprites and compare the names that
 * RenderSystem::DrawOrder returns, from back to front, without painting. The layer table is shared
 * static state that tests may replace, and Engine::Reset brings the default one back.
 */
#include <gmock/gmock.h>

#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/RenderFixture.h"

using engine::RenderSystem;
using engine::Renderer;
using engine::SortingLayers;
using engine::Sprite;
using engine::SpriteRenderer;
using testing_support::RenderFixture;

namespace {

class SortingTest : public RenderFixture {
protected:
    // Creation order breaks ties, so the sequence of Add calls in a test is part of its setup.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order = 0) {
        auto* renderer = Make(name)->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Shape(engine::ShapeKind::Rectangle);
        renderer->sortingLayerName = layer;
        renderer->sortingOrder = order;
        return renderer;
    }
    // Asks for the order afresh, so changes made since the last call count without stepping a
    // frame.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (Renderer* renderer : RenderSystem::DrawOrder()) names.push_back(renderer->gameObject().name);
        return names;
    }
};

TEST_F(SortingTest, DefaultTableRanksBackgroundsBehindAndForegroundsInFrontByNumber) {
    const std::vector<std::string> backToFront{"Fondo-4", "Fondo-3", "Fondo-1", "Fondo", "Default",
                                               "Frente-2", "Frente-1", "Frente", "Frente+1", "Frente+3"};
    // Comparing neighbours is enough, since a strictly rising chain puts all the names in order.
    for (size_t i = 1; i < backToFront.size(); ++i)
        EXPECT_LT(SortingLayers::RankOf(backToFront[i - 1]), SortingLayers::RankOf(backToFront[i]))
            << backToFront[i - 1] << " should be behind " << backToFront[i];
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SortingTest, LayerThenOrderThenCreation) {
    // The extreme orders work against the layers on purpose: -100 in the front layer still comes
    // last and 50 in the back layer still comes first.
    Add("front", "Frente+3", -100);
    Add("default late", "Default", 0);
    Add("back", "Fondo-4", 50);
    Add("default early order", "Default", -1);
    Add("default late twin", "Default", 0);
    Add("frente-1", "Frente-1", 0);
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("back", "default early order", "default late", "default late twin",
                                                   "frente-1", "front"));
}

TEST_F(SortingTest, ChangingLayerOrOrderReordersNextFrame) {
    SpriteRenderer* a = Add("a", "Default");
    Add("b", "Default");
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("a", "b"));
    // At equal order a comes first because it was created first; a higher order moves it behind b
    // in the list, and so in front on screen.
    a->sortingOrder = 1;
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("b", "a"));
    a->sortingOrder = 0;
    a->sortingLayerName = "Fondo-4";  // a player falling behind the course
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("a", "b"));
}

TEST_F(SortingTest, UnknownLayerDrawsAsDefaultAndWarnsOncePerName) {
    Add("behind", "Fondo-1");
    Add("typo", "Frentte");
    Add("typo twin", "Frentte", 1);
    Add("default", "Default", 0);
    Add("front", "Frente-1");
    // The misspelt layer is ranked with Default, so the usual rules apply there: "typo" and
    // "default" share order 0 and follow creation, while "typo twin" has order 1 and comes after
    // both.
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("behind", "typo", "default", "typo twin", "front"));
    DrawFrame();
    DrawFrame();
    // Two renderers use the name and the order was worked out several times, yet it is reported
    // once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Frentte"));
}

TEST_F(SortingTest, ScenesCanDefineAndExtendTheTable) {
    // Define replaces the whole table, listed from back to front. Add then puts the new layer
    // directly after the one named, so Mountains gets rank 1.
    SortingLayers::Define({"Sky", "Default", "Rain"});
    SortingLayers::Add("Mountains", "Sky");
    Add("rain", "Rain");
    Add("sky", "Sky");
    Add("mountains", "Mountains");
    Add("middle", "Default");
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("sky", "mountains", "middle", "rain"));
    EXPECT_THAT(SortingLayers::names(), testing::ElementsAre("Sky", "Mountains", "Default", "Rain"));

    SortingLayers::Add("Mountains", "Rain");
    EXPECT_EQ(SortingLayers::RankOf("Mountains"), 1) << "an existing layer keeps its place";
}

TEST_F(SortingTest, ResetRestoresTheDefaultTable) {
    // Leaves out a default layer and brings in a new one, so the checks show both that the old
    // table returned and that the new one went.
    SortingLayers::Define({"Default", "Only"});
    engine::Engine::Reset();
    EXPECT_TRUE(SortingLayers::Has("Fondo-4"));
    EXPECT_FALSE(SortingLayers::Has("Only"));
}

TEST_F(SortingTest, HiddenRenderersAreLeftOut) {
    Add("shown", "Default");
    Add("disabled", "Default")->SetEnabled(false);
    Add("inactive", "Default")->gameObject().SetActive(false);
    engine::GameObject* parent = Make("parent");
    parent->SetActive(false);
    auto* child = Make("inactive parent", &parent->transform())->AddComponent<SpriteRenderer>();
    child->sprite = Sprite::Shape(engine::ShapeKind::Circle);
    // No frame is stepped after this, so an object waiting to be destroyed must already be missing
    // from the order.
    engine::Destroy(&Add("destroyed this frame", "Default")->gameObject());
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("shown"));
}

TEST_F(SortingTest, PersistentObjectsAreDrawnWithTheActiveScene) {
    // Created first but in a nearer layer, so it has to be sorted together with the scene's
    // objects and come out last.
    SpriteRenderer* kept = Add("kept", "Frente-1");
    engine::DontDestroyOnLoad(&kept->gameObject());
    Add("scene", "Default");
    EXPECT_THAT(DrawnNames(), testing::ElementsAre("scene", "kept"));
}

}  // namespace
