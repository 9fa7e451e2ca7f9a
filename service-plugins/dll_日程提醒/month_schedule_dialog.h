#pragma once
// 我的日程: the employee's schedule of a month. A calendar marks the days that have entries; the chosen
// day's entries are listed and edited beside it.
#include <QDate>
#include <QDialog>

#include <cstdint>

class DayScheduleEditor;
class QCalendarWidget;
class QLabel;

class MonthScheduleDialog : public QDialog {
    Q_OBJECT
public:
    MonthScheduleDialog(int32_t connection, const QString& employee, const QDate& today, QWidget* parent = nullptr);

private:
    // Reads the shown month's entries again and marks their days.
    void mark_month();
    // A new month shown: its days are marked and the same day of it (or its last) is chosen.
    void show_month();
    void show_chosen_day();

    int32_t connection_;
    QString employee_;
    QCalendarWidget* calendar_;
    QLabel* month_count_;
    DayScheduleEditor* editor_;
    QList<QDate> marked_;
};
