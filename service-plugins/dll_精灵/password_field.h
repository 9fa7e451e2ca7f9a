#pragma once
// A named line edit that hides what is typed, for the password dialogs.
#include <QString>

class QLineEdit;
class QWidget;

QLineEdit* password_field(const QString& name, QWidget* parent);
