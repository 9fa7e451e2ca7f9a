#pragma once
// The modal dialog that shows one item of a module: its fields as label and value, a longer text
// below them when the item has one, and a close button.
#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

namespace module_kit {

using Field = std::pair<QString, QString>;

class DetailsDialog : public QDialog {
public:
    DetailsDialog(const QString& title, const std::vector<Field>& fields, const QString& long_text = QString());
};

}  // namespace module_kit
