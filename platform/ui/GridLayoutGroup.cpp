/*
 * Sorts the laid-out children into equal cells row by row: a child's index and the column count
 * give its cell, and the number of rows gives the content height handed to FitHeight.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::columnCount() const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    const auto* own = GetComponent<RectTransform>();
    if (!own) return 1;
    const float inner = own->rect().width() - padding.left - padding.right;
    // The last column has no gap after it, so one spacing is added to the inner width: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const float pitch = cellSize.x + spacing.x;
    if (pitch <= 0) return 1;
    // A small tolerance so a width that fits exactly n cells is not rounded down to n - 1.
    return std::max(1, int(std::floor((inner + spacing.x) / pitch + 1e-4f)));
}

void GridLayoutGroup::ApplyLayout() {
    const auto children = LayoutChildren();
    const int columns = columnCount();
    for (size_t i = 0; i < children.size(); ++i) {
        const int column = int(i) % columns;
        const int row = int(i) / columns;
        PlaceChild(*children[i],
                   {padding.left + float(column) * (cellSize.x + spacing.x),
                    padding.top + float(row) * (cellSize.y + spacing.y)},
                   cellSize);
    }
    // Division rounded up: 7 children in 3 columns make 9 / 3 = 3 rows, and no children make 0.
    const int rows = int(children.size() + size_t(columns) - 1) / columns;
    const float content = rows > 0 ? float(rows) * cellSize.y + float(rows - 1) * spacing.y : 0.f;
    FitHeight(padding.top + content + padding.bottom);
}

}  // namespace engine
