/*
 * Lists one day's schedule entries above a form that adds, changes or deletes them. show_day()
 * sets the day and must be called before the buttons are of use, since reads and inserts are keyed
 * by that day's date text. reload() fills entries_ and the list from the database, and choosing a
 * row copies its entry into the form. Each edit follows one path: check the input, write to the
 * database, reload, then emit entries_changed(), which is skipped when the check or the write
 * fails.
 */
#include "day_schedule_editor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "date_text.h"
#include "entry_form.h"
#include "platform/window/message_box.h"

namespace {

// Each row carries its entry's id under this role, because the list can be sorted by any column
// and a row number would not identify the entry.
constexpr int id_role = Qt::UserRole;
const QString yes = QStringLiteral("是");
const QString no = QStringLiteral("否");

QPushButton* make_button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(text);
    return button;
}

}  // namespace

DayScheduleEditor::DayScheduleEditor(int32_t connection, const QString& employee, QWidget* parent)
    : QWidget(parent),
      connection_(connection),
      employee_(employee),
      count_(new QLabel(this)),
      list_(new QTreeWidget(this)),
      title_(new QLineEdit(this)),
      content_(new QLineEdit(this)),
      start_time_(new QLineEdit(this)),
      remind_(new QCheckBox(QStringLiteral("到时提醒"), this)) {
    count_->setObjectName(QStringLiteral("当日条数"));
    list_->setObjectName(QStringLiteral("日程列表"));
    list_->setHeaderLabels(
        {QStringLiteral("开始时间"), QStringLiteral("标题"), QStringLiteral("提醒"), QStringLiteral("内容")});
    list_->setRootIsDecorated(false);
    list_->setSortingEnabled(true);
    // Column 0 is sorted as text, which is also time order for zero-padded times: "09:30" comes
    // before "10:05".
    list_->sortByColumn(0, Qt::AscendingOrder);
    list_->header()->setStretchLastSection(true);
    list_->header()->resizeSection(1, 160);
    title_->setObjectName(QStringLiteral("标题"));
    title_->setMaxLength(100);  // `zg_rc`.`标题`
    content_->setObjectName(QStringLiteral("内容"));
    content_->setMaxLength(2000);
    start_time_->setObjectName(QStringLiteral("开始时间"));
    start_time_->setPlaceholderText(QStringLiteral("时:分，如 09:30"));
    // Five characters are just enough for HH:MM.
    start_time_->setMaxLength(5);
    remind_->setObjectName(QStringLiteral("提醒"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("标题："), title_);
    form->addRow(QStringLiteral("内容："), content_);
    form->addRow(QStringLiteral("开始时间："), start_time_);
    form->addRow(QString(), remind_);
    auto* buttons = new QHBoxLayout;
    // Pairs each caption with the slot its button calls. make_button() also uses the caption as
    // the object name, so changing a caption changes the name too.
    for (const auto& [text, action] : {std::pair{QStringLiteral("新增"), &DayScheduleEditor::add},
                                       std::pair{QStringLiteral("修改"), &DayScheduleEditor::change},
                                       std::pair{QStringLiteral("删除"), &DayScheduleEditor::remove},
                                       std::pair{QStringLiteral("清空"), &DayScheduleEditor::clear_form}}) {
        QPushButton* button = make_button(text, this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(count_);
    layout->addWidget(list_, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Fires for a click as well as for setCurrentItem() in reload() and clear_form(), so the slot
    // has to cope with no current item.
    connect(list_, &QTreeWidget::currentItemChanged, this, &DayScheduleEditor::show_chosen_entry);
}

void DayScheduleEditor::show_day(const QDate& day) {
    day_ = day;
    clear_form();
    reload(0);
}

// Replaces entries_ before the rows are rebuilt, because selecting a row below runs
// show_chosen_entry(), which looks the id up in entries_. Pointers from chosen_entry() are invalid
// after this call.
void DayScheduleEditor::reload(int32_t selected_id) {
    const std::optional<std::vector<ScheduleEntry>> entries = entries_of_day(connection_, employee_, date_text(day_));
    if (!entries) say(QStringLiteral("日程读写失败。"));
    // A failed read counts as an empty day, so no row of an earlier read can still be chosen.
    entries_ = entries.value_or(std::vector<ScheduleEntry>());
    list_->clear();
    for (const ScheduleEntry& entry : entries_) {
        auto* item =
            new QTreeWidgetItem(list_, {entry.start_time, entry.title, entry.remind ? yes : no, entry.content});
        item->setData(0, id_role, entry.id);
        // Making the row current also refills the form from the stored values, so a start time
        // typed as "9:30" shows as "09:30" after a change.
        if (entry.id == selected_id) list_->setCurrentItem(item);
    }
    count_->setText(QStringLiteral("%1 的日程：共 %2 条").arg(date_text(day_)).arg(entries_.size()));
}

void DayScheduleEditor::show_chosen_entry() {
    const ScheduleEntry* entry = chosen_entry();
    if (entry == nullptr) return;
    title_->setText(entry->title);
    content_->setText(entry->content);
    start_time_->setText(entry->start_time);
    remind_->setChecked(entry->remind);
}

// Without a current item chosen_entry() returns null, so changing or deleting asks for a choice
// again.
void DayScheduleEditor::clear_form() {
    list_->setCurrentItem(nullptr);
    list_->clearSelection();
    title_->clear();
    content_->clear();
    start_time_->clear();
    remind_->setChecked(false);
}

std::optional<ScheduleEntry> DayScheduleEditor::form_entry() {
    const QString problem = entry_problem(title_->text(), start_time_->text());
    // entry_problem() checks the title first. A blank title therefore takes the focus, and with a
    // title present the fault can only be the start time.
    if (!problem.isEmpty()) {
        say(problem);
        (title_->text().trimmed().isEmpty() ? title_ : start_time_)->setFocus();
        return std::nullopt;
    }
    // The start time can be dereferenced because entry_problem() has just accepted the same text.
    // The id stays 0: add() does not need one and change() fills it in.
    return ScheduleEntry{0, title_->text().trimmed(), content_->text(), *start_time_of(start_time_->text()),
                         remind_->isChecked()};
}

// Returns a pointer into entries_, valid until the next reload(), or null when no row is current.
const ScheduleEntry* DayScheduleEditor::chosen_entry() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr) return nullptr;
    const int32_t id = item->data(0, id_role).toInt();
    for (const ScheduleEntry& entry : entries_)
        if (entry.id == id) return &entry;
    return nullptr;
}

void DayScheduleEditor::add() {
    const std::optional<ScheduleEntry> entry = form_entry();
    if (!entry) return;
    // A failed write keeps the form as typed.
    if (!add_entry(connection_, employee_, date_text(day_), *entry)) {
        say(QStringLiteral("日程读写失败，没有保存。"));
        return;
    }
    // Nothing is selected afterwards and the form is empty, ready for another new entry.
    reload(0);
    clear_form();
    emit entries_changed();
}

void DayScheduleEditor::change() {
    const ScheduleEntry* chosen = chosen_entry();
    if (chosen == nullptr) {
        say(QStringLiteral("请先在列表中选择要修改的日程。"));
        return;
    }
    std::optional<ScheduleEntry> entry = form_entry();
    if (!entry) return;
    // Copies the id now, since reload() below destroys the entry that chosen points to, and the id
    // is still needed to select the row again.
    entry->id = chosen->id;
    if (!change_entry(connection_, employee_, *entry)) {
        say(QStringLiteral("日程读写失败，没有保存。"));
        return;
    }
    reload(entry->id);
    emit entries_changed();
}

void DayScheduleEditor::remove() {
    const ScheduleEntry* chosen = chosen_entry();
    if (chosen == nullptr) {
        say(QStringLiteral("请先在列表中选择要删除的日程。"));
        return;
    }
    // Any answer but yes leaves the entry in place.
    if (platform::message_box(this, QStringLiteral("确定删除日程“%1”吗？").arg(chosen->title), window()->windowTitle(),
                              platform::MessageIcon::question,
                              platform::MessageButtons::yes_no) != platform::MessageAnswer::yes)
        return;
    if (!delete_entry(connection_, employee_, chosen->id)) {
        say(QStringLiteral("日程读写失败，没有删除。"));
        return;
    }
    reload(0);
    clear_form();
    emit entries_changed();
}

void DayScheduleEditor::say(const QString& text) {
    platform::message_box(this, text, window()->windowTitle(), platform::MessageIcon::warning,
                          platform::MessageButtons::ok);
}
