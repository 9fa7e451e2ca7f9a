#pragma once
// An employee's schedule entries of one day: the list, and a form to add a new entry or change or
// delete the chosen one. Every change is stored at once, bound to the employee's own rows.
#include <QDate>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "schedule_entries.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class DayScheduleEditor : public QWidget {
    Q_OBJECT
public:
    DayScheduleEditor(int32_t connection, const QString& employee, QWidget* parent);

    // Shows the day's entries (read again) with an empty form.
    void show_day(const QDate& day);
    const QDate& day() const { return day_; }

signals:
    // An entry of the day was added, changed or deleted.
    void entries_changed();

private:
    // Reads the day's entries again and selects the entry with the id (none for 0).
    void reload(int32_t selected_id);
    void show_chosen_entry();
    void clear_form();
    // The form's values; nullopt (after telling the employee which field is wrong) when they cannot
    // be stored.
    std::optional<ScheduleEntry> form_entry();
    const ScheduleEntry* chosen_entry() const;
    void add();
    void change();
    void remove();
    void say(const QString& text);

    int32_t connection_;
    QString employee_;
    QDate day_;
    std::vector<ScheduleEntry> entries_;
    QLabel* count_;
    QTreeWidget* list_;
    QLineEdit* title_;
    QLineEdit* content_;
    QLineEdit* start_time_;
    QCheckBox* remind_;
};
