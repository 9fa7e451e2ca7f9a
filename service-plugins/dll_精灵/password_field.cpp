/*
 * Creates a masked line edit under the given object name, owned by its parent.
 */
#include "password_field.h"

#include <QLineEdit>

QLineEdit* password_field(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    return field;
}
