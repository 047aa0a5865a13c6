// Layer names and their constants; a name no layer has warns once and adds nothing to a mask.
#include "platform/core/Layers.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace engine;

TEST(LayersTest, ConstantsNameTheDefaultTable) {
    const struct {
        const char* name;
        int layer;
    } cases[] = {{"Default", Layers::Default},   {"TransparentFX", Layers::TransparentFX},
                 {"Ignore Raycast", Layers::IgnoreRaycast}, {"Water", Layers::Water},
                 {"UI", Layers::UI},             {"miLayer0", Layers::miLayer0},
                 {"miLayer1", Layers::miLayer1}, {"miLayer2", Layers::miLayer2},
                 {"miLayer3", Layers::miLayer3}, {"miLayer4", Layers::miLayer4}};
    for (const auto& c : cases) {
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
    }
    static_assert(Layers::MaskOf({Layers::miLayer1, Layers::miLayer2}) == ((1 << 9) | (1 << 10)));
    EXPECT_EQ(Layers::GetMask({"miLayer1", "miLayer2"}), Layers::MaskOf({Layers::miLayer1, Layers::miLayer2}));
}

TEST(LayersTest, AnUnknownNameWarnsOnceAndAddsNothing) {
    LogCapture log;
    EXPECT_EQ(Layers::NameToLayer("miLayer9"), -1);
    EXPECT_EQ(Layers::NameToLayer("miLayer9"), -1);
    EXPECT_EQ(Layers::GetMask({"miLayer9", "miLayer0"}), Layers::MaskOf({Layers::miLayer0}));
    EXPECT_EQ(Layers::NameToLayer("milayer0"), -1);  // names are exact, case included
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("No layer is named 'miLayer9'"));
    EXPECT_TRUE(log.Contains("No layer is named 'milayer0'"));
    // No name at all is no layer, and not worth a warning.
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}
