/*
 * Shows a month calendar beside the editor for the selected day and keeps the two in step through
 * signals. Turning the page marks the new month's days and moves the selection into it; a new
 * selection makes the editor load that day. When the editor stores a change, the month is read and
 * marked again, so marks and totals follow the edits. Both sides read the database through the
 * same connection and employee number.
 */
#include "month_schedule_dialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "common/skin_plugin.h"
#include "day_schedule_editor.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"
#include "schedule_entries.h"

namespace {

QTextCharFormat marked_day_format() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(0xb0, 0x20, 0x20));
    format.setBackground(QColor(0xff, 0xe8, 0xb0));
    return format;
}

}  // namespace

MonthScheduleDialog::MonthScheduleDialog(int32_t connection, const QString& employee, const QDate& today,
                                         QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      employee_(employee),
      calendar_(new QCalendarWidget(this)),
      month_count_(new QLabel(this)),
      editor_(new DayScheduleEditor(connection, employee, this)) {
    setObjectName(QStringLiteral("我的日程"));
    setWindowTitle(QStringLiteral("我的日程"));
    calendar_->setObjectName(QStringLiteral("日历"));
    calendar_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    month_count_->setObjectName(QStringLiteral("本月条数"));
    month_count_->setWordWrap(true);
    auto* legend = new QLabel(QStringLiteral("标记的日子有日程；选择一天查看和编辑当天的日程。"), this);
    legend->setWordWrap(true);

    auto* left = new QVBoxLayout;
    left->addWidget(calendar_);
    left->addWidget(month_count_);
    left->addWidget(legend);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(editor_, 1);
    auto* close_button = new QPushButton(QStringLiteral("关闭"), this);
    close_button->setObjectName(QStringLiteral("关闭"));
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    connect(calendar_, &QCalendarWidget::selectionChanged, this, &MonthScheduleDialog::show_chosen_day);
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &MonthScheduleDialog::show_month);
    // Needed because an added or deleted entry can change which days are marked and the month's
    // total.
    connect(editor_, &DayScheduleEditor::entries_changed, this, &MonthScheduleDialog::mark_month);
    // The calendar already starts on the local date. If that equals today, no signal is sent, so
    // the month and the day are loaded by the two explicit calls that follow.
    calendar_->setSelectedDate(today);
    mark_month();
    show_chosen_day();
    resize(760, 460);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

void MonthScheduleDialog::mark_month() {
    // Takes off the marks of the previous run first; otherwise a day whose last entry was deleted
    // would stay marked. After a failed read the calendar therefore shows no marks at all.
    for (const QDate& day : std::as_const(marked_)) calendar_->setDateTextFormat(day, QTextCharFormat());
    marked_.clear();
    const int year = calendar_->yearShown();
    const int month = calendar_->monthShown();
    const std::optional<std::vector<DatedEntry>> entries = entries_of_month(connection_, employee_, year, month);
    if (!entries) {
        month_count_->setText(QString());
        platform::message_box(this, QStringLiteral("日程读写失败。"), windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        return;
    }
    // The set reduces several entries on one day to a single mark: three entries on two dates
    // count as 2 days and 3 entries in the text below.
    std::set<QDate> days;
    for (const DatedEntry& entry : *entries) days.insert(entry.date);
    const QTextCharFormat format = marked_day_format();
    for (const QDate& day : days) {
        calendar_->setDateTextFormat(day, format);
        marked_ << day;
    }
    month_count_->setText(
        QStringLiteral("%1年%2月：%3 天有日程，共 %4 条").arg(year).arg(month).arg(days.size()).arg(entries->size()));
}

void MonthScheduleDialog::show_month() {
    mark_month();
    const QDate chosen = calendar_->selectedDate();
    const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
    // A selection already inside the shown month is kept. Otherwise the day number carries over,
    // cut to the month's length: from 31 January to February 2026, min(31, 28) - 1 = 27 days after
    // the 1st gives the 28th. Setting it triggers show_chosen_day().
    if (chosen.year() != first.year() || chosen.month() != first.month())
        calendar_->setSelectedDate(first.addDays(std::min(chosen.day(), first.daysInMonth()) - 1));
}

void MonthScheduleDialog::show_chosen_day() { editor_->show_day(calendar_->selectedDate()); }
