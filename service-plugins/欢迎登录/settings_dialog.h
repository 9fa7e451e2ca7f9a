#pragma once
// The connection settings dialog: edits the database settings file and writes it on OK.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

class SettingsDialog : public QDialog {
public:
    explicit SettingsDialog(const QString& path);

private:
    void save();

    QString path_;
    QLineEdit* host_;
    QLineEdit* port_;
    QLineEdit* socket_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* charset_;
    QLabel* message_;
};
