/*
 * Shows the notice table and keeps it in step with the database. Both a search and a finished
 * reading run the same query again, so the read status on screen comes from the database and not
 * from the dialog's own bookkeeping. Opening a row and pressing the read button lead to the same
 * method, which works by notice id rather than by row position.
 */
#include "notice_list_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "notice_reading_dialog.h"
#include "notice_store.h"
#include "platform/window/message_box.h"

using module_kit::Cell;

namespace notices {

NoticeListDialog::NoticeListDialog(const module_kit::ModuleContext& context)
    : context_(context),
      title_(new QLineEdit(this)),
      notices_(new module_kit::RecordTable(
          QStringLiteral("公告列表"),
          {QStringLiteral("标题"), QStringLiteral("发布人"), QStringLiteral("发布时间"), QStringLiteral("状态")},
          this)) {
    setObjectName(QStringLiteral("公告查询"));
    setWindowTitle(QStringLiteral("公告查询"));
    title_->setObjectName(QStringLiteral("标题"));
    title_->setPlaceholderText(QStringLiteral("标题中的文字"));
    auto* search_button = new QPushButton(QStringLiteral("查询"), this);
    search_button->setObjectName(QStringLiteral("查询"));
    search_button->setDefault(true);
    connect(search_button, &QPushButton::clicked, this, &NoticeListDialog::search);
    connect(title_, &QLineEdit::returnPressed, this, &NoticeListDialog::search);
    notices_->on_open([this](int id) { read(id); });
    auto* read_button = new QPushButton(QStringLiteral("阅读"), this);
    read_button->setObjectName(QStringLiteral("阅读"));
    // Without a selected notice the button does nothing.
    connect(read_button, &QPushButton::clicked, this, [this] {
        if (notices_->selected_id() > 0) read(notices_->selected_id());
    });
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("标题："), this));
    filters->addWidget(title_, 1);
    filters->addWidget(search_button);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(read_button, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(notices_, 1);
    layout->addWidget(buttons);
    // The title field is still empty here, so the dialog opens with the unfiltered list. The table
    // must already exist, and a failed query shows its message before the dialog itself appears.
    search();
    module_kit::dress_dialog(*this, QSize(720, 460));
}

void NoticeListDialog::search() {
    const std::optional<std::vector<NoticeRow>> found =
        list_notices(context_.connection, title_->text(), context_.employee);
    // No value means the query failed, and the rows already shown stay. An empty vector is a
    // successful search without matches and goes on to empty the table.
    if (!found) {
        platform::message_box(this, QStringLiteral("查询公告失败，请稍后再试。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    std::vector<module_kit::Record> records;
    // The cells follow the order of the headers given in the constructor. The time is cut to
    // minutes: "2024-03-05 09:30:12" becomes "2024-03-05 09:30".
    for (const NoticeRow& notice : *found)
        records.push_back({notice.id,
                           {Cell{notice.title}, Cell{notice.author_name}, Cell{notice.published.left(16)},
                            Cell{notice.my_read_at.isEmpty() ? QStringLiteral("未读") : QStringLiteral("已读")}}});
    notices_->set_records(records);
}

// Searches again even when the notice could not be opened, so a deleted one leaves the list and
// one just read changes its status. The row is selected by id afterwards because the search
// replaces the records.
void NoticeListDialog::read(int id) {
    if (!read_notice_window(context_, id))
        platform::message_box(this, QStringLiteral("该公告已不存在。"), windowTitle(),
                              platform::MessageIcon::information, platform::MessageButtons::ok);
    search();
    notices_->select_id(id);
}

}  // namespace notices
