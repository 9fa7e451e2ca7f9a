#include "schedule_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace {

constexpr int id_role = Qt::UserRole;
const QString time_format = QStringLiteral("HH:mm");

QPushButton* make_button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(text);
    return button;
}

}  // namespace

ScheduleDialog::ScheduleDialog(int32_t connection, const QString& employee, const QString& date_text, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      employee_(employee),
      date_text_(date_text),
      list_(new QTreeWidget(this)),
      title_(new QLineEdit(this)),
      content_(new QLineEdit(this)),
      start_time_(new QTimeEdit(this)),
      remind_(new QCheckBox(QStringLiteral("到时提醒"), this)) {
    setObjectName(QStringLiteral("最新日程提醒"));
    setWindowTitle(QStringLiteral("日程安排 %1").arg(date_text));
    list_->setObjectName(QStringLiteral("日程列表"));
    list_->setHeaderLabels({QStringLiteral("开始时间"), QStringLiteral("标题"), QStringLiteral("提醒"),
                            QStringLiteral("内容")});
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    title_->setObjectName(QStringLiteral("标题"));
    title_->setMaxLength(100);  // `zg_rc`.`标题`
    content_->setObjectName(QStringLiteral("内容"));
    content_->setMaxLength(2000);
    start_time_->setObjectName(QStringLiteral("开始时间"));
    start_time_->setDisplayFormat(time_format);
    remind_->setObjectName(QStringLiteral("提醒"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("标题："), title_);
    form->addRow(QStringLiteral("内容："), content_);
    form->addRow(QStringLiteral("开始时间："), start_time_);
    form->addRow(QString(), remind_);
    auto* buttons = new QHBoxLayout;
    for (const auto& [text, action] : {std::pair{QStringLiteral("新增"), &ScheduleDialog::add},
                                       std::pair{QStringLiteral("修改"), &ScheduleDialog::change},
                                       std::pair{QStringLiteral("删除"), &ScheduleDialog::remove}}) {
        QPushButton* button = make_button(text, this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    QPushButton* close_button = make_button(QStringLiteral("关闭"), this);
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 420);

    connect(list_, &QTreeWidget::currentItemChanged, this, &ScheduleDialog::show_chosen_entry);
    reload(0);
    platform::frame_dialog(*this, parent);
}

void ScheduleDialog::reload(int32_t selected_id) {
    const std::optional<std::vector<ScheduleEntry>> entries = entries_of_day(connection_, employee_, date_text_);
    if (!entries) report_failure();
    entries_ = entries.value_or(std::vector<ScheduleEntry>());
    list_->clear();
    for (const ScheduleEntry& entry : entries_) {
        auto* item = new QTreeWidgetItem(
            list_, {entry.start_time, entry.title, entry.remind ? QStringLiteral("是") : QStringLiteral("否"),
                    entry.content});
        item->setData(0, id_role, entry.id);
        if (entry.id == selected_id) list_->setCurrentItem(item);
    }
}

void ScheduleDialog::show_chosen_entry() {
    const ScheduleEntry* entry = chosen_entry();
    if (entry == nullptr) return;
    title_->setText(entry->title);
    content_->setText(entry->content);
    start_time_->setTime(QTime::fromString(entry->start_time, time_format));
    remind_->setChecked(entry->remind);
}

std::optional<ScheduleEntry> ScheduleDialog::form_entry() {
    if (title_->text().trimmed().isEmpty()) {
        platform::message_box(this, QStringLiteral("请填写日程标题。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return std::nullopt;
    }
    return ScheduleEntry{0, title_->text(), content_->text(), start_time_->time().toString(time_format),
                         remind_->isChecked()};
}

const ScheduleEntry* ScheduleDialog::chosen_entry() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr) return nullptr;
    const int32_t id = item->data(0, id_role).toInt();
    for (const ScheduleEntry& entry : entries_)
        if (entry.id == id) return &entry;
    return nullptr;
}

void ScheduleDialog::add() {
    const std::optional<ScheduleEntry> entry = form_entry();
    if (!entry) return;
    if (!add_entry(connection_, employee_, date_text_, *entry)) report_failure();
    reload(0);
}

void ScheduleDialog::change() {
    const ScheduleEntry* chosen = chosen_entry();
    if (chosen == nullptr) return;
    std::optional<ScheduleEntry> entry = form_entry();
    if (!entry) return;
    entry->id = chosen->id;
    if (!change_entry(connection_, employee_, *entry)) report_failure();
    reload(entry->id);
}

void ScheduleDialog::remove() {
    const ScheduleEntry* chosen = chosen_entry();
    if (chosen == nullptr) return;
    if (platform::message_box(this, QStringLiteral("确定删除日程“%1”吗？").arg(chosen->title), windowTitle(),
                              platform::MessageIcon::question,
                              platform::MessageButtons::yes_no) != platform::MessageAnswer::yes)
        return;
    if (!delete_entry(connection_, employee_, chosen->id)) report_failure();
    reload(0);
}

void ScheduleDialog::report_failure() {
    platform::message_box(this, QStringLiteral("日程读写失败。"), windowTitle(),
                          platform::MessageIcon::warning, platform::MessageButtons::ok);
}
