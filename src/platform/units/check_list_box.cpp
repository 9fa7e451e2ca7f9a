/*
 * Builds on QListWidget: each line is one item that carries its number in the user-data role and
 * its mark in the check state. Marks set by the user and by set_checked both reach check_changed
 * through itemChanged.
 */
#include "platform/units/check_list_box.h"

namespace platform {

CheckListBox::CheckListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    register_unit(this, name);
    connect(this, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { emit check_changed(this, row(item), item->checkState() == Qt::Checked); });
}

int CheckListBox::add_line(const QString& text, int value) {
    auto* line = new QListWidgetItem(text);
    // The item is filled in before it joins the list, so these settings raise no itemChanged.
    line->setData(Qt::UserRole, value);
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
    addItem(line);
    return count() - 1;
}

QString CheckListBox::line_text(int line) const { return item(line)->text(); }

int CheckListBox::line_value(int line) const { return item(line)->data(Qt::UserRole).toInt(); }

bool CheckListBox::is_checked(int line) const { return item(line)->checkState() == Qt::Checked; }

bool CheckListBox::set_checked(int line, bool checked) {
    // item() returns null for a line outside the list, so the check must precede its use.
    if (!has_line(line)) return false;
    item(line)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return true;
}

// The copy takes the name only and starts without lines.
QWidget* CheckListBox::make_copy(QWidget* parent) const { return new CheckListBox(objectName(), parent); }

}  // namespace platform
