/*
 * Finds the panel under a point and computes the four strips of a drag frame, on plain rectangles
 * without any window.
 */
#include "layout/drag_geometry.h"

namespace shell {

std::optional<int> panel_under_pointer(const std::vector<PanelFrameArea>& frames, QPoint pointer) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PanelFrameArea& frame = frames[i];
        if (!frame.visible) continue;
        const QRect& r = frame.area;
        // Uses left + width because QRect::right() is one less. On an edge shared by two frames
        // the earlier one wins.
        if (r.left() <= pointer.x() && pointer.x() <= r.left() + r.width() && r.top() <= pointer.y() &&
            pointer.y() <= r.top() + r.height())
            return int(i) + 1;
    }
    return std::nullopt;
}

std::array<QRect, 4> dash_frame_side_rects(QRect panel) {
    const int x = panel.left(), y = panel.top(), w = panel.width(), h = panel.height();
    // For a 100 by 50 panel at (10, 20) the bottom strip starts at y 66 and the right one at x
    // 106.
    return {QRect(x, y, w, 4), QRect(x, y + h - 4, w, 4), QRect(x, y, 4, h), QRect(x + w - 4, y, 4, h)};
}

}  // namespace shell
