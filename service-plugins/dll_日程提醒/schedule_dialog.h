#pragma once
// The modal dialog of an employee's schedule entries of one day: the list, and a form to add a new
// entry or change or delete the chosen one. Every change is stored at once.
#include <QDialog>

#include <cstdint>
#include <vector>

#include "schedule_entries.h"

class QCheckBox;
class QLineEdit;
class QTimeEdit;
class QTreeWidget;

class ScheduleDialog : public QDialog {
    Q_OBJECT
public:
    ScheduleDialog(int32_t connection, const QString& employee, const QString& date_text, QWidget* parent = nullptr);

private:
    // Reads the day's entries again and selects the entry with the id (none for 0).
    void reload(int32_t selected_id);
    void show_chosen_entry();
    // The form's values; nullopt (after telling the employee) without a title.
    std::optional<ScheduleEntry> form_entry();
    const ScheduleEntry* chosen_entry() const;
    void add();
    void change();
    void remove();
    void report_failure();

    int32_t connection_;
    QString employee_;
    QString date_text_;
    std::vector<ScheduleEntry> entries_;
    QTreeWidget* list_;
    QLineEdit* title_;
    QLineEdit* content_;
    QTimeEdit* start_time_;
    QCheckBox* remind_;
};
