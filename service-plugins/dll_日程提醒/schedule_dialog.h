#pragma once
// The modal dialog of an employee's schedule entries of one day (the day editor with a close button).
#include <QDate>
#include <QDialog>

#include <cstdint>

class ScheduleDialog : public QDialog {
    Q_OBJECT
public:
    ScheduleDialog(int32_t connection, const QString& employee, const QDate& day, QWidget* parent = nullptr);
};
