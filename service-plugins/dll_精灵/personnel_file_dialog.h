#pragma once
// 员工档案: the personnel file as a list with sortable columns, its count and a search over number,
// name, department, post and phone; new records and changes open the record form.
#include <QByteArray>
#include <QDialog>

#include <cstdint>

#include "personnel_records.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class PersonnelFileDialog : public QDialog {
    Q_OBJECT
public:
    PersonnelFileDialog(int32_t connection, QByteArray token, QWidget* parent);

private:
    // Reads the records again with the search text and keeps the chosen employee chosen.
    void reload();
    // The employee number of the chosen row, "" when none.
    QString chosen_number() const;
    void add_record();
    void edit_record();

    int32_t connection_;
    QByteArray token_;
    QList<PersonnelRecord> records_;
    QLineEdit* search_;
    QTableWidget* table_;
    QLabel* count_;
    QPushButton* edit_button_;
};
