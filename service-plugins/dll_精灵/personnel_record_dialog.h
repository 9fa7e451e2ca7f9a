#pragma once
// The form of one employee's record in the personnel file: a new one, or a change of one read with
// its version. OK checks the fields, then stores the record; a refusal (another change came first, no
// right) is said and the form stays open with what was typed.
#include <QByteArray>
#include <QDialog>

#include <cstdint>
#include <optional>

#include "personnel_records.h"

class QComboBox;
class QLineEdit;

class PersonnelRecordDialog : public QDialog {
    Q_OBJECT
public:
    // `existing`: the record as read, to change; nullopt for a new one.
    PersonnelRecordDialog(int32_t connection, QByteArray token, const std::optional<PersonnelRecord>& existing,
                          const QStringList& departments, QWidget* parent);

    void accept() override;

private:
    PersonnelRecord typed() const;

    int32_t connection_;
    QByteArray token_;
    bool is_new_;
    int32_t version_;
    QLineEdit* number_;
    QLineEdit* name_;
    QComboBox* sex_;
    QLineEdit* department_;  // offers the departments the file already names
    QLineEdit* post_;
    QLineEdit* phone_;
    QLineEdit* joined_;
};
