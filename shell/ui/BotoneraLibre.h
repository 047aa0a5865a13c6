#pragma once
// Lays the shown children (a menu's buttons) out where no player's thumb already is: clear of the six
// seat slots around the screen and of its middle, where a full-screen step button is tapped. The element
// covers the screen; its cells are, in order, two rows in each gap between the bottom seats (when the
// screen is wide enough to have gaps), then rows down the left edge between the corner seats, then the
// right edge. Cells a row leaves to another one are skipped with `primeraCelda`.
#include <vector>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRect.h"

namespace shell {

class BotoneraLibre : public engine::LayoutGroup {
public:
    static constexpr float kAltoCelda = 165.f;
    static constexpr float kAnchoMaximo = 440.f;
    static constexpr float kEspacio = 16.f;
    // Room kept between a cell and a seat slot.
    static constexpr float kHolgura = 20.f;

    // The first cell this row fills; those before it belong to another row shown with it.
    int primeraCelda = 0;

    // The free cells of a screen of this size in canvas units, in filling order: each as a rectangle
    // from the screen's lower-left corner (y up).
    static std::vector<engine::UiRect> Celdas(engine::Vector2 pantalla);

    void ApplyLayout() override;
    void AddSettings(engine::UiInputs& inputs) const override {
        LayoutGroup::AddSettings(inputs);
        inputs.Add(primeraCelda);
    }
};

}  // namespace shell
