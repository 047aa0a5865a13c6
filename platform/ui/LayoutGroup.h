#pragma once
// Base of the layouts that place an element's children for it, in sibling order, skipping inactive ones.
// The UI systems apply layouts once per frame, before events and before painting.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/ui/UiInputs.h"

namespace engine {

class RectTransform;

// Space kept free inside each edge, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Grows or shrinks this element's height to hold all its laid-out children (scrolling content).
    bool fitHeightToChildren = false;

    // Places the children now.
    virtual void ApplyLayout() = 0;
    // Writes down the settings the layout depends on, so a change to one is seen and laid out again;
    // a kind of layout with settings of its own adds them after these.
    virtual void AddSettings(UiInputs& inputs) const {
        inputs.Add(padding.left);
        inputs.Add(padding.right);
        inputs.Add(padding.top);
        inputs.Add(padding.bottom);
        inputs.Add(fitHeightToChildren);
    }

protected:
    // Active children that have a RectTransform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at `topLeft` (from this element's top-left corner, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
    void FitHeight(float contentHeight);
};

}  // namespace engine
