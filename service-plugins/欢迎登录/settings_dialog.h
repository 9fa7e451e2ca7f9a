#pragma once
// The connection settings dialog: shows the database settings read from one file and writes them to
// another (the same in a program directory the user may write to) on OK.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

class SettingsDialog : public QDialog {
public:
    SettingsDialog(const QString& read_from, const QString& write_to);

private:
    void save();

    QString path_;
    QLineEdit* host_;
    QLineEdit* port_;
    QLineEdit* socket_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* charset_;
    // The TLS keys of the file read, written along unchanged.
    QString tls_;
    QString tls_ca_;
    QLabel* message_;
};
