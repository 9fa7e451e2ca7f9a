#pragma once
// Units: the widgets windows are designed from (image buttons, canvases, list views, ...). A unit is
// registered in the window-handle registry when it is made, and its objectName is its design name.
//
// Run-time copies. copy_unit makes a new unit of the same kind in the same parent, with the same
// name, geometry, font, enabled state and the unit's own properties (pictures, colours, image lists,
// columns; not its items or drawings); the copy starts hidden. Every signal a unit class declares
// carries the unit that raised it as its first argument, and each signal of the copy is connected
// to the same signal of the template: handlers connected to the template receive the copy's events
// too and tell the units apart by that first argument (QObject::sender() is the template then).
// A copy of a copy reaches the template through the unit it was copied from. Window messages are
// not shared: a copy has its own handle and window procedure.
#include <QString>
#include <QWidget>

namespace platform {

class Unit {
public:
    virtual ~Unit() = default;
    // A new unit of the same kind in parent, with this unit's own properties.
    virtual QWidget* make_copy(QWidget* parent) const = 0;
};

// Names a new unit and registers its handle; every unit's constructor calls it.
void register_unit(QWidget* unit, const QString& name);

// The copy described above, or nullptr when the widget is not a unit.
QWidget* copy_unit(QWidget* unit);

template <typename Kind>
Kind* copy_unit(Kind* unit) {
    return static_cast<Kind*>(copy_unit(static_cast<QWidget*>(unit)));
}

}  // namespace platform
