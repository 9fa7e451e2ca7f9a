/*
 * Shows a list of program files as a read-only table, one row per file, with a line below it that
 * sums up how many are in order. The constructor does all the work from the list it is given. It
 * counts the faulty files while filling the rows, so the summary label can only be made after the
 * table.
 */
#include "version_info_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"

QString state_text(FileState state) {
    switch (state) {
    case FileState::present:
        return QStringLiteral("正常");
    case FileState::missing:
        return QStringLiteral("缺少文件");
    case FileState::cannot_load:
        return QStringLiteral("无法载入");
    case FileState::no_version:
        return QStringLiteral("无版本信息");
    }
    // Reached only by a value that none of the cases covers; the cell then stays empty.
    return QString();
}

VersionInfoDialog::VersionInfoDialog(const QList<ProgramFile>& files, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("对话框_版本信息"));
    setWindowTitle(QStringLiteral("版本信息"));
    auto* table = new QTableWidget(int(files.size()), 4, this);
    table->setObjectName(QStringLiteral("表格_版本信息"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("文件"), QStringLiteral("用途"), QStringLiteral("状态"), QStringLiteral("版本")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    int faulty = 0;
    for (int row = 0; row < files.size(); ++row) {
        const ProgramFile& file = files.at(row);
        const QStringList texts{file.file, file.use, state_text(file.state), file.version};
        const bool fault = file.state != FileState::present;
        if (fault) ++faulty;
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            // Set on each cell of the row, so the detail appears wherever the pointer rests on it.
            if (!file.detail.isEmpty()) item->setToolTip(file.detail);
            if (fault) item->setForeground(QColor(0xc0, 0x00, 0x00));
            // The table takes ownership of the item. Sorting must still be off here: with it on, a
            // row could move as soon as its sort column was filled, and its remaining cells would
            // land in another row.
            table->setItem(row, column, item);
        }
    }
    // The Shell's plug-ins first, then the modules, until a column title is clicked.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's indicator column, so the indicator has to
    // be cleared to -1 before this.
    table->setSortingEnabled(true);
    table->resizeColumnsToContents();
    auto* count =
        new QLabel(faulty == 0 ? QStringLiteral("共 %1 个文件，全部正常。").arg(files.size())
                               : QStringLiteral("共 %1 个文件，其中 %2 个缺少、无法载入或没有版本信息（红色）。")
                                     .arg(files.size())
                                     .arg(faulty),
                   this);
    count->setObjectName(QStringLiteral("标签_条数"));
    count->setWordWrap(true);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    // A Close button has the reject role, so the box reports it through rejected and not accepted.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addWidget(count);
    layout->addWidget(close);
    resize(620, 460);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
}
