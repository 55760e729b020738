/*
 * Sizes and places active children as grid cells. LayoutChildren collects the cells, asks
 * CellCounts for the grid's shape, optionally resizes its own rectangle, and then positions each
 * cell from its index. Offsets are computed from the top-left corner with y growing downwards and
 * are negated when written.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Rounds up, so a partly filled line counts: 7 cells in lines of 3 need 3 lines.
int CeilDiv(int value, int divisor) {
    return divisor > 0 ? (value + divisor - 1) / divisor : 0;
}

}  // namespace

glm::ivec2 GridLayoutGroup::CellCounts(int count) const {
    if (count <= 0)
        return {0, 0};
    int fixed = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(count, rows);
            break;
        case Constraint::Flexible: {
            RectTransform* area = GetComponent<RectTransform>();
            Vec2 size = area ? area->size() : Vec2{0, 0};
            if (startAxis == Axis::Horizontal) {
                float width = size.x - padding.left - padding.right;
                // The last column has no spacing after it, so one spacing is added to the width
                // first: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001
                // keeps an exact fit from being rounded down to one column fewer.
                columns = std::max(
                    1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
                rows = CeilDiv(count, columns);
            } else {
                float height = size.y - padding.top - padding.bottom;
                rows = std::max(1, static_cast<int>(
                                       std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
                columns = CeilDiv(count, rows);
            }
            break;
        }
    }
    // A grid with fewer cells than a full line only spans what it holds.
    if (startAxis == Axis::Horizontal) {
        columns = std::min(columns, count);
        // Rows follow from the final column count, so a fixed row count may not be reached: 5
        // cells with 4 fixed rows get 2 columns and fill 3 rows.
        rows = CeilDiv(count, columns);
    } else {
        rows = std::min(rows, count);
        columns = CeilDiv(count, rows);
    }
    return {columns, rows};
}

void GridLayoutGroup::LayoutChildren() {
    RectTransform* area = GetComponent<RectTransform>();
    if (!area)
        return;
    std::vector<RectTransform*> cells;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf())
            continue;
        if (auto* cell = child->gameObject().GetComponent<RectTransform>())
            cells.push_back(cell);
    }
    // Without cells both counts are 0, and the placing loop, which divides by them, does not run.
    glm::ivec2 counts = CellCounts(static_cast<int>(cells.size()));
    Vec2 block{counts.x * cellSize.x + std::max(0, counts.x - 1) * spacing.x,
               counts.y * cellSize.y + std::max(0, counts.y - 1) * spacing.y};
    if (fitContent) {
        int axis = startAxis == Axis::Horizontal ? 1 : 0;
        float needed =
            axis == 1 ? block.y + padding.top + padding.bottom : block.x + padding.left + padding.right;
        if (area->size()[axis] != needed)
            area->SetSizeWithCurrentAnchors(axis, needed);
    }
    // Read again because fitContent may just have changed it.
    Vec2 size = area->size();
    Vec2 spare{size.x - padding.left - padding.right - block.x,
               size.y - padding.top - padding.bottom - block.y};
    // Spare room is negative when the block is too large: 40 too wide at alignment 0.5 starts 20
    // further left.
    Vec2 start{padding.left + spare.x * alignment.x, padding.top + spare.y * alignment.y};
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        int column = startAxis == Axis::Horizontal ? index % counts.x : index / counts.y;
        int row = startAxis == Axis::Horizontal ? index / counts.x : index % counts.y;
        RectTransform& cell = *cells[index];
        Vec2 topLeft{start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)};
        Vec2 pivot = cell.pivot();
        // The position is that of the cell's pivot: a 100 x 100 cell at the corner with a centred
        // pivot gets (50, -50).
        Vec2 position{topLeft.x + cellSize.x * pivot.x, -(topLeft.y + cellSize.y * (1 - pivot.y))};
        // With both anchors at the top left, sizeDelta is the cell's size and anchoredPosition is
        // measured from that corner. Values that already match are not written again.
        if (cell.anchorMin() != Vec2{0, 1} || cell.anchorMax() != Vec2{0, 1})
            cell.SetAnchors({0, 1}, {0, 1});
        if (cell.sizeDelta() != cellSize)
            cell.SetSizeDelta(cellSize);
        if (cell.anchoredPosition() != position)
            cell.SetAnchoredPosition(position);
    }
}

}  // namespace engine::ui
