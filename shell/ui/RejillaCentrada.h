#pragma once
// Lays the shown children out in rows of equal cells: as many columns as fit cells at least
// `anchoMinimo` wide (never more than there are children), cells widened to share the row up to
// `anchoMaximo`, every row centred. Hidden children take no place; the height can grow to hold them.
#include "platform/ui/LayoutGroup.h"

namespace shell {

class RejillaCentrada : public engine::LayoutGroup {
public:
    float anchoMinimo = 300.f;
    float anchoMaximo = 100000.f;
    int columnasMaximas = 12;
    // A fixed cell height; 0 makes the height `proporcion` times the width.
    float altoFijo = 0.f;
    float proporcion = 1.f;
    engine::Vector2 spacing{24, 24};
    // Rows shorter than the element sit in its middle rather than at its top.
    bool centrarVertical = false;

    // Columns for this many children in the current width.
    int Columnas(int hijos) const;
    void ApplyLayout() override;
    void AddSettings(engine::UiInputs& inputs) const override {
        LayoutGroup::AddSettings(inputs);
        inputs.Add(anchoMinimo);
        inputs.Add(anchoMaximo);
        inputs.Add(columnasMaximas);
        inputs.Add(altoFijo);
        inputs.Add(proporcion);
        inputs.Add(spacing);
        inputs.Add(centrarVertical);
    }
};

}  // namespace shell
