#pragma once
// The about box: the product title, the version and the licences of the libraries the program uses.
#include <QDialog>
#include <QString>

class AboutDialog : public QDialog {
public:
    AboutDialog(const QString& title, const QString& version);
};
