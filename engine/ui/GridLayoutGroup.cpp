/*
 * Measures a grid of equal cells and places the children in it. The two CalculateLayoutInput
 * methods turn the child count and the constraint into sizes for the parent layout;
 * SetCellsAlongAxis then sizes the children on its first pass and positions them along both axes
 * on its second. The vertical steps read the rectangle's current width, so the horizontal pass has
 * to be finished before them. The child list comes from the base class, which is called only in
 * the horizontal calculation.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up so a part-filled column still counts: 7 children in 3 rows give 2.33, so 3
        // columns. The 0.001 keeps float noise on an exact division from adding a column.
        minColumns = preferredColumns =
            Mathf::CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
        // give a root of 2.65, so 3 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(Mathf::Sqrt(static_cast<float>(count)));
    }
    const float pad = static_cast<float>(padding_.horizontal());
    // Each column is counted with a gap after it, then the last gap is taken off: 3 columns of 100
    // with spacing 10 need 3 × 110 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform()->rect().size().x;
        // One spacing is added to the width because n cells have only n - 1 gaps. Width 350,
        // padding 20, cell 100 and spacing 10 give 340 / 110, so 3 columns.
        const int cellCountX =
            Mathf::Max(1, Mathf::FloorToInt((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                            (cellSize_.x + spacing_.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / cellCountX);
    }
    const float minSpace =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes and anchors first; positions are set with the vertical pass.
        for (RectTransform* child : children) {
            // With both anchors on the same point, the size delta is the child's actual size,
            // whatever the parent's size.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Whole rows plus one for a remainder: 7 children in 3 columns take 2 + 1 rows. A count
        // that fits in one row leaves the 1 set above.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less cannot be divided by, so the line is treated as endless; the
        // clamp on actualX below brings it back to the child count.
        cellCountX =
            cellSize_.x + spacing_.x <= 0.0f
                ? INT_MAX
                : Mathf::Max(
                      1, Mathf::FloorToInt((size.x - padding_.horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x)));
        cellCountY =
            cellSize_.y + spacing_.y <= 0.0f
                ? INT_MAX
                : Mathf::Max(
                      1, Mathf::FloorToInt((size.y - padding_.vertical() + spacing_.y + 0.001f) /
                                           (cellSize_.y + spacing_.y)));
    }
    // The corner's number holds two flags: the remainder by 2 means right, the half means lower.
    // LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only occupied cells count towards the block that gets aligned: 3 children in a grid with
        // room for 5 columns make a block 3 wide and 1 high.
        actualX = Mathf::Clamp(cellCountX, 1, Mathf::Max(1, count));
        actualY = Mathf::Clamp(
            cellCountY, 1,
            Mathf::Max(1, Mathf::CeilToInt(static_cast<float>(count) / cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, Mathf::Max(1, count));
        actualX = Mathf::Clamp(
            cellCountX, 1,
            Mathf::Max(1, Mathf::CeilToInt(static_cast<float>(count) / cellsPerMainAxis)));
    }
    const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the occupied block, so in 3 columns the first child goes to
        // column 2 and a part-filled last row keeps to the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace engine
