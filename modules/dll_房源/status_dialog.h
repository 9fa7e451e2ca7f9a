#pragma once
// 变更状态: the listing's next status and a note; the details window writes both in one change.
#include <QDialog>

class QComboBox;
class QLineEdit;

namespace house_listings {

class StatusDialog : public QDialog {
public:
    StatusDialog(const QString& code, const QString& current, QWidget* parent);

    QString status() const;
    QString note() const;

private:
    void choose();

    QString current_;
    QComboBox* status_;
    QLineEdit* note_;
};

}  // namespace house_listings
