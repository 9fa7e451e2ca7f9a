#pragma once
// A non-modal popup that reminds the employee of one schedule entry; deleted when closed.
#include <QWidget>

#include "schedule_entries.h"

class ReminderPopup : public QWidget {
    Q_OBJECT
public:
    explicit ReminderPopup(const ScheduleEntry& entry);
};
