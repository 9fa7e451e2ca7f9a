/*
 * Lets the user swap two desktop panels by dragging one by its title. The title handlers step
 * title_state from 0 (idle) to 1 (pressed) to 2 (dragging), and drag_panel then holds control
 * until the button is released. Meanwhile track_drop_target records the panel under the pointer in
 * target_index and frames it. After the release, drag_panel swaps the two entries of
 * session().panel_slots, saves the list and arranges the panels again. Panel indexes count from 1
 * here, and -1 means no panel.
 */
#include "layout/panel_drag.h"

#include <memory>
#include <utility>

#include "desktop/module_panel.h"
#include "desktop/module_panels.h"
#include "layout/drag_geometry.h"
#include "layout/main_window_layout.h"
#include "layout/pointer_loop.h"
#include "orvanta_sdk.h"
#include "platform/units/canvas.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/timer.h"
#include "platform/window/window_registry.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

// One state for the whole program, created on first use, so the handlers and the tracking see the
// same drag.
PanelDragState& panel_drag() {
    static PanelDragState state;
    return state;
}

namespace {

platform::Timer* dash_timer() { return units().时钟_虚线框; }
platform::Canvas* drag_picture() { return units().画板_拖动; }

void hide_dash_frame() {
    // A QPointer turns null when its canvas is destroyed, hence the check on each side.
    for (const QPointer<platform::Canvas>& side : session().dash_frame_sides)
        if (side != nullptr) side->hide();
}

}  // namespace

std::optional<PanelHit> find_panel_under_pointer(QPoint screen_position) {
    const int32_t window = platform::window_handle(main_window());
    POINT pointer{screen_position.x(), screen_position.y()};
    // The pointer and the frames are all converted to the main window's client coordinates, so
    // they can be compared and the result can place the drag picture.
    if (ScreenToClient(window, &pointer) == 0) return std::nullopt;
    std::vector<PanelFrameArea> frames;
    for (const std::shared_ptr<ModulePanel>& panel : session().panel_slots) {
        const int32_t frame = panel->shape_box_window_handle();
        RECT rect{};
        if (IsWindowVisible(frame) == 0 || GetWindowRect(frame, &rect) == 0) {
            // A panel that is hidden or cannot be measured still takes an empty entry, so indexes
            // match panel_slots: with the second of three hidden, a hit on the last gives 3.
            frames.push_back({});
            continue;
        }
        POINT top_left{rect.left, rect.top};
        ScreenToClient(window, &top_left);
        frames.push_back({true, QRect(top_left.x, top_left.y, rect.right - rect.left, rect.bottom - rect.top)});
    }
    const std::optional<int> index = panel_under_pointer(frames, QPoint(pointer.x, pointer.y));
    if (!index) return std::nullopt;
    return PanelHit{*index, frames[*index - 1].area.topLeft()};
}

void on_title_label_pressed(platform::PictureLabel* label, Qt::MouseButton button, QPoint position) {
    // A press during a press or drag is ignored, so it cannot replace the origin.
    if (button != Qt::LeftButton || panel_drag().title_state != 0) return;
    if (label != nullptr && label->objectName() == QStringLiteral("标签_复制_中"))
        plugins::trace(QStringLiteral("001_001_2001_066"));
    panel_drag().origin = position;
    panel_drag().title_state = 1;
}

void on_title_label_moved(platform::PictureLabel* label, Qt::MouseButtons buttons, QPoint position) {
    if (panel_drag().title_state != 1 || label == nullptr) return;
    // A release outside the label leaves no release notification behind: without the button held
    // the press is over.
    if (!buttons.testFlag(Qt::LeftButton)) {
        panel_drag().title_state = 0;
        return;
    }
    // The drag starts once both coordinates differ from the origin: from (10, 5), a move to (14,
    // 5) does not start it, but (14, 6) does.
    if (position.x() == panel_drag().origin.x() || position.y() == panel_drag().origin.y()) return;
    // State 2 makes further move notifications return early while drag_panel is still running.
    panel_drag().title_state = 2;
    drag_panel(label->mapToGlobal(position));
    panel_drag().title_state = 0;
}

// In state 2 nothing is done here: on_title_label_moved resets the state when drag_panel returns.
void on_title_label_released(platform::PictureLabel*, Qt::MouseButton button) {
    // A click without a move arms no later drag.
    if (button == Qt::LeftButton && panel_drag().title_state == 1) panel_drag().title_state = 0;
}

void drag_panel(QPoint screen_position) {
    const QString code = QStringLiteral("001_001_2001_072");
    plugins::trace(code);
    // Cleared first, so a drag that finds no panel does not keep the source of the one before.
    panel_drag().source_index = -1;
    const std::optional<PanelHit> hit = find_panel_under_pointer(screen_position);
    platform::Canvas* picture = drag_picture();
    platform::Timer* timer = dash_timer();
    if (!hit || picture == nullptr || timer == nullptr) return;
    panel_drag().source_index = hit->index;
    platform::ShapeBox* frame = session().panel_slots[hit->index - 1]->shape_box();

    // The picture is raised before the sides, which puts the drop frame above it.
    picture->raise();
    for (const QPointer<platform::Canvas>& side : session().dash_frame_sides)
        if (side != nullptr) side->raise();
    // Without a target found during this drag, the drop changes nothing.
    panel_drag().target_index = -1;
    // A picture of the panel is dragged, while the panel itself stays in its place until the swap.
    picture->set_background_picture(frame->grab().toImage());
    picture->setGeometry(QRect(hit->top_left, frame->size()));
    timer->set_interval(1);
    picture->show();

    // The picture keeps its distance from the pointer: starting at (200, 100) with the pointer at
    // (500, 300), a pointer at (520, 290) puts it at (220, 90).
    const QPoint picture_start = picture->pos();
    follow_pointer_until_release(screen_position,
                                 [&](QPoint pointer) { picture->move(picture_start + (pointer - screen_position)); });

    timer->set_interval(0);
    picture->hide();
    hide_dash_frame();
    // A drop outside the panels or on the source itself leaves the order alone.
    if (panel_drag().target_index > 0 && panel_drag().target_index != panel_drag().source_index) {
        // Just the two slots change places: A, B, C, D with source 1 and target 3 becomes C, B, A,
        // D.
        std::swap(session().panel_slots[panel_drag().source_index - 1],
                  session().panel_slots[panel_drag().target_index - 1]);
        save_panel_list();
        plugins::trace(code);
        // This rebuilds the visible panels from the slots, which is what makes the swap show.
        arrange_panel_area();
    }
}

void track_drop_target() {
    plugins::trace(QStringLiteral("001_001_2001_073"));
    // A call that arrives while another is still running returns without touching the target or
    // the frame.
    if (panel_drag().dash_timer_guard) return;
    panel_drag().dash_timer_guard = true;
    const std::optional<PanelHit> hit = find_panel_under_pointer(pointer_position());
    if (hit) {
        const QSize size = session().panel_slots[hit->index - 1]->shape_box()->size();
        const std::array<QRect, 4> sides = dash_frame_side_rects(QRect(hit->top_left, size));
        for (std::size_t i = 0; i < sides.size(); ++i) {
            platform::Canvas* side = session().dash_frame_sides[i];
            if (side == nullptr) continue;
            side->setGeometry(sides[i]);
            side->clear();
            // The rectangle is in the side's own coordinates and covers its new size. The clear
            // before it removes what was drawn at the old size.
            side->rectangle({0, 0}, {side->width(), side->height()});
            side->show();
        }
        panel_drag().target_index = hit->index;
    } else {
        // Leaving the panels drops the earlier target, so a release here swaps nothing.
        panel_drag().target_index = -1;
        hide_dash_frame();
    }
    panel_drag().dash_timer_guard = false;
}

}  // namespace shell
