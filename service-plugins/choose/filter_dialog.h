#pragma once
// The filter dialog: one page per function code in which the employee picks the columns of his own
// display scheme. OK stores the pages he changed as his own schemes; Cancel stores nothing.
#include <QDialog>

#include <cstdint>
#include <vector>

class FilterPage;
class QTabWidget;

class FilterDialog : public QDialog {
    Q_OBJECT
public:
    FilterDialog(int32_t connection, const QString& employee, const std::vector<FilterPage*>& pages,
                 QWidget* parent = nullptr);

    void accept() override;

private:
    int32_t connection_;
    QString employee_;
    std::vector<FilterPage*> pages_;
    QTabWidget* tabs_;
};
