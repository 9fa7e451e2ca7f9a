#pragma once
// One page of the filter dialog: the columns of a scheme's source under their titles, the scheme's own
// ones checked and first in their order, the source's internal columns left out unless the scheme
// shows them. The employee checks columns, edits their titles and moves them up and down.
#include <QWidget>

#include <vector>

#include "display_scheme.h"

class QTreeWidget;

class FilterPage : public QWidget {
    Q_OBJECT
public:
    // objectName is the scheme's function code. A column the scheme does not show is titled by its
    // caption, else by its name.
    FilterPage(const DisplayScheme& scheme, const std::vector<SourceColumn>& source_columns,
               const QHash<QString, QString>& captions, QWidget* parent = nullptr);

    const QString& function_code() const { return scheme_.function_code; }
    QString caption() const;
    // The checked columns in their order, with their titles and widths.
    std::vector<SchemeColumn> chosen_columns() const;
    bool changed() const { return chosen_columns() != scheme_.columns; }

private:
    void add_row(const SchemeColumn& column, bool checked);
    void move_current(int step);

    DisplayScheme scheme_;
    QTreeWidget* columns_;
};
