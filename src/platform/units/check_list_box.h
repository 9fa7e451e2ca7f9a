#pragma once
// Check list box: lines with a text, a numeric value and a check mark.
#include <QListWidget>

#include "platform/units/unit.h"

namespace platform {

class CheckListBox : public QListWidget, public Unit {
    Q_OBJECT
public:
    CheckListBox(const QString& name, QWidget* parent);

    // Returns the new line's index; the line starts unchecked.
    int add_line(const QString& text, int value);
    int line_count() const { return count(); }
    bool has_line(int line) const { return line >= 0 && line < count(); }
    // For a good line (has_line): its text, value and check mark.
    QString line_text(int line) const;
    int line_value(int line) const;
    bool is_checked(int line) const;
    // False for a bad line.
    bool set_checked(int line, bool checked);

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void check_changed(platform::CheckListBox* source, int line, bool checked);
};

}  // namespace platform
