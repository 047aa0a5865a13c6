#pragma once
// Stacks the children top to bottom, each at its own height, `spacing` apart.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Children take the full inner width; off, they keep their own width at the left edge.
    bool childControlWidth = true;

    void ApplyLayout() override;
    void AddSettings(UiInputs& inputs) const override {
        LayoutGroup::AddSettings(inputs);
        inputs.Add(spacing);
        inputs.Add(childControlWidth);
    }
};

}  // namespace engine
