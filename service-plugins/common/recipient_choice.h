#pragma once
// The employee a new mail or short message goes to, chosen from the staff records.
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QComboBox;
class QWidget;

struct Colleague {
    QString number;
    QString name;
};

// Every employee in the staff records but `employee`, by number; nullopt when the read fails.
std::optional<QList<Colleague>> other_employees(int32_t connection, const QString& employee);

// A list of the colleagues as "姓名（员工编号）" with the number as item data, none chosen.
QComboBox* recipient_choice(const QList<Colleague>& colleagues, QWidget* parent);

// The chosen colleague's number; "" when none is chosen.
QString chosen_recipient(const QComboBox& choice);

// How a colleague is named in lists and headers: "姓名（编号）".
QString person_text(const QString& name, const QString& number);
