/*
 * Names and registers new units and duplicates them at run time. copy_unit lets the unit build its
 * own kind through make_copy, then adds the general widget state and finally links the signals.
 */
#include "platform/units/unit.h"

#include <QMetaMethod>

#include "platform/window/window_registry.h"

namespace platform {
namespace {

// Connects each signal the unit's own class declares to the same signal of the template.
void forward_signals(QWidget* copy, QWidget* template_unit) {
    const QMetaObject* meta = copy->metaObject();
    // Starting at methodOffset leaves out inherited signals, such as those of QTreeWidget.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal) QObject::connect(copy, method, template_unit, method);
    }
}

}  // namespace

void register_unit(QWidget* unit, const QString& name) {
    unit->setObjectName(name);
    window_handle(unit);
}

QWidget* copy_unit(QWidget* unit) {
    // QWidget and Unit are unrelated bases, so only a dynamic_cast can cross between them.
    const Unit* source = dynamic_cast<const Unit*>(unit);
    if (source == nullptr) return nullptr;
    QWidget* copy = source->make_copy(unit->parentWidget());
    copy->setGeometry(unit->geometry());
    // Font and cursor are copied only when set on the unit itself; otherwise the copy goes on
    // inheriting them from its parent.
    if (unit->testAttribute(Qt::WA_SetFont)) copy->setFont(unit->font());
    if (unit->testAttribute(Qt::WA_SetCursor)) copy->setCursor(unit->cursor());
    copy->setEnabled(unit->isEnabled());
    copy->setToolTip(unit->toolTip());
    copy->hide();
    forward_signals(copy, unit);
    return copy;
}

}  // namespace platform
