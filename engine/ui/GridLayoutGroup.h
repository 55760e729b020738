#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine::ui {

// Places the active children of its object in a grid of equal cells, from
// the top-left corner, row by row (or column by column). Runs in the
// interface's layout pass every frame; LayoutChildren runs it at once.
class GridLayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    // Horizontal fills a row before starting the next one; Vertical fills columns.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Where the block of cells sits in spare room: x 0 left to 1 right, y 0 top to 1 bottom.
    Vec2 alignment{0, 0};
    // Grows or shrinks the object along the axis lines are added on
    // (height for Horizontal, width for Vertical) to hold every cell.
    bool fitContent = false;

    void LayoutChildren();
    // Columns and rows the grid uses for count cells.
    glm::ivec2 CellCounts(int count) const;
};

}  // namespace engine::ui
