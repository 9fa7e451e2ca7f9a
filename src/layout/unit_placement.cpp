#include "layout/unit_placement.h"

namespace shell {

void move_unit(QWidget* unit, QPoint to) {
    if (unit != nullptr) unit->move(to);
}

void place_unit(QWidget* unit, const QRect& rect) {
    if (unit != nullptr) unit->setGeometry(rect);
}

void reparent_unit(QWidget* unit, QWidget* parent) {
    if (unit == nullptr || parent == nullptr || unit->parentWidget() == parent) return;
    // setParent hides a widget; a unit shown before stays shown in its new parent.
    const bool shown = !unit->isHidden();
    unit->setParent(parent);
    unit->setVisible(shown);
}

}  // namespace shell
