/*
 * Applies the rectangles computed by place_panel_interior to the widgets of one panel; the traced
 * variant only records its call and then hands over to the plain one.
 */
#include "desktop/panel_interior.h"

#include "desktop/panel_area_geometry.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "plugins/trace.h"

namespace shell {

void lay_out_panel_interior(platform::ShapeBox* frame, platform::PictureLabel* left, platform::PictureLabel* middle,
                            platform::PictureLabel* right, platform::ListView* list, const QString& title) {
    // One absent widget leaves the whole panel untouched, title included.
    if (frame == nullptr || left == nullptr || middle == nullptr || right == nullptr || list == nullptr) return;
    // The list's current top is an input, so it has to be read before setGeometry moves the list.
    const PanelInteriorPlacement p = place_panel_interior(frame->size(), left->size(), list->y());
    left->move(p.left_label);
    middle->setGeometry(p.middle_label.left(), p.middle_label.top(), p.middle_label.width(), middle->height());
    right->move(p.right_label);
    list->setGeometry(p.list);
    middle->set_caption(title);
}

void arrange_panel_interior(platform::ShapeBox* frame, platform::PictureLabel* left, platform::PictureLabel* middle,
                            platform::PictureLabel* right, platform::ListView* list, const QString& title) {
    plugins::trace(QStringLiteral("001_001_2002_021"));
    lay_out_panel_interior(frame, left, middle, right, list, title);
}

}  // namespace shell
