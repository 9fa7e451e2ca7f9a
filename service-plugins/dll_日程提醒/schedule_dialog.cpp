/*
 * Puts a DayScheduleEditor for one fixed day into a dialog with a close button. The editor does
 * all reading and writing; the dialog only passes on the connection, employee and day.
 */
#include "schedule_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "date_text.h"
#include "day_schedule_editor.h"
#include "platform/window/dialog_frame.h"

ScheduleDialog::ScheduleDialog(int32_t connection, const QString& employee, const QDate& day, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("最新日程提醒"));
    setWindowTitle(QStringLiteral("日程安排 %1").arg(date_text(day)));
    auto* editor = new DayScheduleEditor(connection, employee, this);
    auto* close_button = new QPushButton(QStringLiteral("关闭"), this);
    close_button->setObjectName(QStringLiteral("关闭"));
    // There is nothing to save on closing, as the editor stores each change when its button is
    // pressed.
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor, 1);
    layout->addLayout(buttons);
    resize(560, 440);
    // The editor stays empty until it is given a day.
    editor->show_day(day);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}
