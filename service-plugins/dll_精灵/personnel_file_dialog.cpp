/*
 * Lists the personnel records in a sortable table with a search box and opens the record form to
 * add or change one. The constructor builds the widgets and ends with a first reload, which reads
 * with the search text and refills both records_ and the table. Sorting moves table rows but not
 * records_, so the two are matched by the employee number in column 0 and not by row index. Adding
 * and changing run the record form modally and then reload, so the table shows what the database
 * holds.
 */
#include "personnel_file_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "personnel_record_dialog.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace {

// The order must match the texts list in reload, which fills the columns by position. The number
// has to stay in column 0, because chosen_number and the reselection in reload read it there.
const QStringList headers{QStringLiteral("员工编号"), QStringLiteral("姓名"), QStringLiteral("性别"),
                          QStringLiteral("部门"),     QStringLiteral("职务"), QStringLiteral("电话"),
                          QStringLiteral("入职日期")};

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(name);
    return widget;
}

}  // namespace

PersonnelFileDialog::PersonnelFileDialog(int32_t connection, QByteArray token, QWidget* parent)
    : QDialog(parent), connection_(connection), token_(std::move(token)) {
    setObjectName(QStringLiteral("对话框_员工档案"));
    setWindowTitle(QStringLiteral("员工档案"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("编辑框_查找"));
    search_->setPlaceholderText(QStringLiteral("编号、姓名、部门、职务或电话"));
    search_->setClearButtonEnabled(true);
    auto* find = button(QStringLiteral("查找"), QStringLiteral("按钮_查找"), this);
    connect(find, &QPushButton::clicked, this, &PersonnelFileDialog::reload);
    connect(search_, &QLineEdit::returnPressed, this, &PersonnelFileDialog::reload);

    table_ = new QTableWidget(0, int(headers.size()), this);
    table_->setObjectName(QStringLiteral("表格_员工档案"));
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSortingEnabled(true);
    // Cells hold plain text, so numbers sort as text: "10" comes before "9". Dates still sort by
    // day, because they are written as YYYY-MM-DD.
    table_->sortByColumn(0, Qt::AscendingOrder);
    // The signal's row and column are dropped; edit_record works from the selection, which the
    // click has already set to that row.
    connect(table_, &QTableWidget::cellDoubleClicked, this, &PersonnelFileDialog::edit_record);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("标签_条数"));

    auto* add = button(QStringLiteral("新增…"), QStringLiteral("按钮_新增"), this);
    edit_button_ = button(QStringLiteral("修改…"), QStringLiteral("按钮_修改"), this);
    auto* refresh = button(QStringLiteral("刷新"), QStringLiteral("按钮_刷新"), this);
    connect(add, &QPushButton::clicked, this, &PersonnelFileDialog::add_record);
    connect(edit_button_, &QPushButton::clicked, this, &PersonnelFileDialog::edit_record);
    connect(refresh, &QPushButton::clicked, this, &PersonnelFileDialog::reload);
    // Keeps the change button off while no row is chosen.
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { edit_button_->setEnabled(!chosen_number().isEmpty()); });
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    // The Close button has the reject role, so it raises rejected and not accepted.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("查找："), this));
    top->addWidget(search_, 1);
    top->addWidget(find);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count_, 1);
    bottom->addWidget(add);
    bottom->addWidget(edit_button_);
    bottom->addWidget(refresh);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);
    // Has to come after the table, the count label and the change button exist, since reload
    // writes to all three. The search box is still empty, so this lists every record.
    reload();
    resize(760, 480);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}

// A failed read returns before anything is replaced, so the table and records_ keep their previous
// content and still match.
void PersonnelFileDialog::reload() {
    // Taken before the table is emptied, because clearing the cells loses the selection.
    const QString chosen = chosen_number();
    const std::optional<QList<PersonnelRecord>> records = read_personnel(connection_, search_->text());
    if (!records) {
        platform::message_box(this, QStringLiteral("无法读取员工档案，请稍后再试。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    records_ = *records;
    // With sorting on, setting a cell in the sorted column could move its row at once, and the
    // remaining cells of that record would land in another row.
    table_->setSortingEnabled(false);
    table_->clearContents();
    table_->setRowCount(int(records_.size()));
    for (int row = 0; row < records_.size(); ++row) {
        const PersonnelRecord& record = records_.at(row);
        const QStringList texts{record.number, record.name,  record.sex,   record.department,
                                record.post,   record.phone, record.joined};
        for (int column = 0; column < texts.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
    // Runs after sorting is back on, when the rows have their final places, and so looks for the
    // number, not the old row. If the search no longer finds that employee, nothing is chosen.
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, 0)->text() == chosen) table_->selectRow(row);
    count_->setText(QStringLiteral("共 %1 条").arg(records_.size()));
    // Set directly as well, so the button is right even when the refill raised no selection
    // signal.
    edit_button_->setEnabled(!chosen_number().isEmpty());
}

// Whole rows are selected one at a time, so any selected cell gives the row, and column 0 of that
// row gives the number.
QString PersonnelFileDialog::chosen_number() const {
    const QList<QTableWidgetItem*> chosen = table_->selectedItems();
    if (chosen.isEmpty()) return QString();
    return table_->item(chosen.first()->row(), 0)->text();
}

// Passing nullopt makes the form start a new record. The form is accepted only once the record is
// stored, so a cancelled one needs no reload.
void PersonnelFileDialog::add_record() {
    PersonnelRecordDialog dialog(connection_, token_, std::nullopt, personnel_departments(connection_), this);
    if (dialog.exec() == QDialog::Accepted) reload();
}

// Finds the record by number in records_ to hand the form the version it was read with, which the
// table does not show. If no record has the number, nothing opens.
void PersonnelFileDialog::edit_record() {
    const QString number = chosen_number();
    for (const PersonnelRecord& record : std::as_const(records_)) {
        if (record.number != number) continue;
        PersonnelRecordDialog dialog(connection_, token_, record, personnel_departments(connection_), this);
        dialog.exec();
        // A refused change leaves the form's values with the user; the list shows what is stored now.
        reload();
        // Must leave the loop here: reload has replaced records_, so the loop's position and
        // `record` belong to the old list.
        return;
    }
}
