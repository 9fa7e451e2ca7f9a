/*
 * Stores a panel's units and moves them to their place in the window: the box into the display
 * canvas, the labels and the list into the box.
 */
#include "desktop/module_panel.h"

#include "platform/units/canvas.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/window/window_registry.h"
#include "session/main_window_units.h"

namespace shell {
namespace {

// Moves a unit into a new parent, keeping its position and visibility there.
void move_into(QWidget* unit, QWidget* parent) {
    if (unit == nullptr || parent == nullptr || unit->parentWidget() == parent) return;
    // Qt hides a widget when its parent changes, so the widget's own hidden flag is read before
    // the move and put back after it.
    const bool shown = !unit->isHidden();
    unit->setParent(parent);
    unit->setVisible(shown);
}

}  // namespace

void ModulePanel::set_shape_box(platform::ShapeBox* box) {
    shape_box_ = box;
    move_into(box, units().画板_外形框_显示画板);
}

void ModulePanel::set_title_labels(platform::PictureLabel* left, platform::PictureLabel* middle,
                                   platform::PictureLabel* right) {
    title_labels_ = {left, middle, right};
    // set_shape_box has to run first: without a box, move_into returns early and the labels stay
    // in their old parent.
    for (platform::PictureLabel* label : {left, middle, right}) move_into(label, shape_box_);
}

void ModulePanel::set_list_view(platform::ListView* list) {
    list_view_ = list;
    move_into(list, shape_box_);
}

int32_t ModulePanel::shape_box_window_handle() const { return platform::window_handle(shape_box_); }

}  // namespace shell
