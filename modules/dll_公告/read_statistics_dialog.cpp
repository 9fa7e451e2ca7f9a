/*
 * Pairs a table of notices and their read shares with two tables of staff, those who have read the
 * selected notice and those who have not. load() fills the upper table from one query;
 * show_readers() makes a second query for the selected notice and splits its answer over the lower
 * two. The row id in each record is the link between the levels: selected_id() returns it and
 * read_readers() takes it. A change of selection runs show_readers() alone, while 刷新 runs load(),
 * which ends in show_readers().
 */
#include "read_statistics_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "notice_store.h"
#include "platform/window/message_box.h"

using module_kit::Cell;

namespace notices {
namespace {

// The layout makes the box the new parent of contents, so a table created as a child of the dialog
// ends up inside the box.
QGroupBox* group(const QString& title, QWidget* contents, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(contents);
    return box;
}

}  // namespace

// Adding half of staff before the integer division rounds to the nearest percent: 3 of 26 gives
// (300 + 13) / 26 = 12, and 1 of 8 gives (100 + 4) / 8 = 13. With staff at 0 the share is 0, which
// avoids a division by zero.
QString read_share_text(int readers, int staff) {
    const int percent = staff > 0 ? (readers * 100 + staff / 2) / staff : 0;
    return QStringLiteral("%1/%2（%3%）").arg(readers).arg(staff).arg(percent);
}

ReadStatisticsDialog::ReadStatisticsDialog(const module_kit::ModuleContext& context)
    : context_(context),
      notices_(new module_kit::RecordTable(QStringLiteral("公告统计"),
                                           {QStringLiteral("标题"), QStringLiteral("发布时间"), QStringLiteral("已读")},
                                           this)),
      readers_(new module_kit::RecordTable(QStringLiteral("已读人员"),
                                           {QStringLiteral("姓名"), QStringLiteral("部门"), QStringLiteral("阅读时间")},
                                           this)),
      others_(new module_kit::RecordTable(QStringLiteral("未读人员"), {QStringLiteral("姓名"), QStringLiteral("部门")},
                                          this)) {
    setObjectName(QStringLiteral("已读统计"));
    setWindowTitle(QStringLiteral("已读统计"));
    connect(notices_->table(), &QTableWidget::itemSelectionChanged, this, &ReadStatisticsDialog::show_readers);
    auto* people = new QSplitter(Qt::Horizontal, this);
    people->addWidget(group(QStringLiteral("已读"), readers_, people));
    people->addWidget(group(QStringLiteral("未读"), others_, people));
    auto* parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(notices_);
    parts->addWidget(people);
    // Keeps the notices and the people from being dragged down to nothing; this holds for the
    // vertical splitter only, not for the one between the two groups.
    parts->setChildrenCollapsible(false);
    auto* reload = new QPushButton(QStringLiteral("刷新"), this);
    reload->setObjectName(QStringLiteral("刷新"));
    connect(reload, &QPushButton::clicked, this, &ReadStatisticsDialog::load);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole neither accepts nor rejects, so reloading leaves the dialog open.
    buttons->addButton(reload, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parts, 1);
    layout->addWidget(buttons);
    // Runs while the dialog is still being built, so a failed first read shows its message before
    // the window appears.
    load();
    module_kit::dress_dialog(*this, QSize(760, 560));
}

void ReadStatisticsDialog::load() {
    // Taken before set_records() replaces the rows, so that the same notice can be selected again
    // after a reload.
    const int chosen = notices_->selected_id();
    const std::optional<std::vector<NoticeStatistics>> found = read_statistics(context_.connection);
    // A failed read returns here with the rows and the selection of the last good read untouched.
    if (!found) {
        platform::message_box(this, QStringLiteral("读取已读统计失败，请稍后再试。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    std::vector<module_kit::Record> records;
    for (const NoticeStatistics& notice : *found)
        records.push_back({notice.id,
                           {Cell{notice.title}, Cell{notice.published.left(16)},
                            Cell{read_share_text(notice.readers, notice.staff), notice.readers}}});
    notices_->set_records(records);
    if (chosen > 0) notices_->select_id(chosen);
    // Called directly because a reload need not change the selection; the lower tables are then
    // still brought up to date, or emptied when no notice is selected.
    show_readers();
}

// Both lists start empty and are set at the end in any case, so having no selection clears the
// lower tables. A failed read counts as an empty list and shows no message.
void ReadStatisticsDialog::show_readers() {
    const int id = notices_->selected_id();
    std::vector<module_kit::Record> read;
    std::vector<module_kit::Record> unread;
    if (id > 0)
        for (const Reader& reader : read_readers(context_.connection, id).value_or(std::vector<Reader>{})) {
            const int number = reader.employee.toInt();
            // An empty reading time is what marks an employee as not having read the notice; that
            // row has no third cell, as its table has only two columns.
            if (reader.read_at.isEmpty())
                unread.push_back({number, {Cell{reader.name}, Cell{reader.department}}});
            else
                read.push_back({number, {Cell{reader.name}, Cell{reader.department}, Cell{reader.read_at.left(16)}}});
        }
    readers_->set_records(read);
    others_->set_records(unread);
}

}  // namespace notices
