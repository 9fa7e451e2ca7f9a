#pragma once
// Rearranging the desktop panels with the mouse: pressing a panel's middle title label and moving lifts
// a picture of the panel; a dashed frame marks the panel under the pointer; on release the two panels
// change places in panel_slots, the panel list is saved and the panel area laid out again.
#include <QPoint>

#include <cstdint>
#include <optional>

namespace platform {
class PictureLabel;
}

namespace shell {

struct PanelDragState {
    // 0 idle; 1 a title label was pressed; 2 a drag runs.
    int32_t title_state = 0;
    // The press position in the label's coordinates.
    QPoint origin;
    // 1-based indexes in panel_slots of the dragged panel and of the visible panel under the pointer; -1 none.
    int32_t source_index = -1;
    int32_t target_index = -1;
    // Set while a tick of 时钟_虚线框 is being handled.
    bool dash_timer_guard = false;
};

// The drag of a panel by its title, from the press to the drop.
PanelDragState& panel_drag();

// The visible panel of panel_slots under a screen position: its 1-based index and its frame's top-left
// in the main window's client coordinates.
struct PanelHit {
    int index = 0;
    QPoint top_left;
};
std::optional<PanelHit> find_panel_under_pointer(QPoint screen_position);

// Handlers of the middle title labels (标签_快捷方式_中, 标签_复制_中 and its copies).
void on_title_label_pressed(platform::PictureLabel* label, Qt::MouseButton button, QPoint position);
void on_title_label_moved(platform::PictureLabel* label, Qt::MouseButtons buttons, QPoint position);
void on_title_label_released(platform::PictureLabel* label, Qt::MouseButton button);

// Runs one drag from the pointer's screen position; returns when the left button is released.
void drag_panel(QPoint screen_position);
// Tick of 时钟_虚线框: frames the panel under the pointer.
void track_drop_target();

}  // namespace shell
