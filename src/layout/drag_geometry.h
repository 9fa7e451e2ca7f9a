#pragma once
// Geometry of the panel drag: which panel lies under the pointer and where the dashed frame's sides go.
#include <QPoint>
#include <QRect>

#include <array>
#include <optional>
#include <vector>

namespace shell {

// A panel frame as the hit test sees it: visible or not, and its rectangle in the main window's client
// coordinates.
struct PanelFrameArea {
    bool visible = false;
    QRect area;
};

// 1-based index of the first visible frame containing the point, edges included (the right and bottom
// edge lie at left + width and top + height); nullopt when none does.
std::optional<int> panel_under_pointer(const std::vector<PanelFrameArea>& frames, QPoint pointer);

// Sides 1 to 4 (top, bottom, left, right) of a 4-pixel dashed frame around a panel's rectangle.
std::array<QRect, 4> dash_frame_side_rects(QRect panel);

}  // namespace shell
