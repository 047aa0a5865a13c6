#pragma once
// Lays the children out in rows of equal cells from the top-left corner, left to right.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    // Flexible fits as many columns as the inner width holds (at least one).
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int columnCount() const;
    void ApplyLayout() override;
    void AddSettings(UiInputs& inputs) const override {
        LayoutGroup::AddSettings(inputs);
        inputs.Add(cellSize);
        inputs.Add(spacing);
        inputs.Add(int(constraint));
        inputs.Add(constraintCount);
    }
};

}  // namespace engine
