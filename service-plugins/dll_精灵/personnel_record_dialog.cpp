/*
 * Shows one employee's record as a form and stores it, either as a new record or as a change of an
 * existing one. The constructor fixes which of the two it is and remembers the version that was
 * read. OK runs the accept override, which collects the fields through typed, checks them,
 * normalises the date and calls the matching store function. Both the check and the store answer
 * with a text that is empty on success, and only then does the dialog close as accepted.
 */
#include "personnel_record_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace {

// The length limit stops typing at the field's size. The 32 used for most fields is the same limit
// that personnel_problem checks.
QLineEdit* field(const QString& name, const QString& text, int max_length, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(max_length);
    // Wide enough for a date's hint and a department's name.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("年-月-日，如 2020-03-01")) + 24);
    return edit;
}

}  // namespace

PersonnelRecordDialog::PersonnelRecordDialog(int32_t connection, QByteArray token,
                                             const std::optional<PersonnelRecord>& existing,
                                             const QStringList& departments, QWidget* parent)
    : QDialog(parent),
      connection_(connection),
      token_(std::move(token)),
      is_new_(!existing),
      version_(existing ? existing->version : 0) {
    // A new record starts from an empty one, so the fields below are filled the same way in both
    // cases.
    const PersonnelRecord record = existing.value_or(PersonnelRecord{});
    setObjectName(QStringLiteral("对话框_员工记录"));
    setWindowTitle(is_new_ ? QStringLiteral("新增员工档案") : QStringLiteral("修改员工档案 %1").arg(record.number));
    number_ = field(QStringLiteral("编辑框_员工编号"), record.number, 32, this);
    // A change is sent under this number, so it can be typed only for a new record.
    number_->setReadOnly(!is_new_);
    name_ = field(QStringLiteral("编辑框_姓名"), record.name, 32, this);
    sex_ = new QComboBox(this);
    sex_->setObjectName(QStringLiteral("组合框_性别"));
    sex_->addItems({QStringLiteral("男"), QStringLiteral("女")});
    // A new record has no sex yet and keeps the first entry, 男. The box is not editable, so a text
    // outside its two entries would not change the choice.
    if (!record.sex.isEmpty()) sex_->setCurrentText(record.sex);
    department_ = field(QStringLiteral("编辑框_部门"), record.department, 32, this);
    auto* known_departments = new QCompleter(departments, department_);
    known_departments->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in the name, so typing a middle part also offers it. The completer only
    // suggests; a department not yet in the list can still be typed.
    known_departments->setFilterMode(Qt::MatchContains);
    department_->setCompleter(known_departments);
    post_ = field(QStringLiteral("编辑框_职务"), record.post, 32, this);
    phone_ = field(QStringLiteral("编辑框_电话"), record.phone, 32, this);
    // Ten characters is exactly the length of a full date such as 2020-03-01.
    joined_ = field(QStringLiteral("编辑框_入职日期"), record.joined, 10, this);
    joined_->setPlaceholderText(QStringLiteral("年-月-日，如 2020-03-01"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("员工编号："), number_);
    form->addRow(QStringLiteral("姓名："), name_);
    form->addRow(QStringLiteral("性别："), sex_);
    form->addRow(QStringLiteral("部门："), department_);
    form->addRow(QStringLiteral("职务："), post_);
    form->addRow(QStringLiteral("电话："), phone_);
    form->addRow(QStringLiteral("入职日期："), joined_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // accept is virtual, so this connection reaches the override below and not the plain closing
    // of QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    apply_skin_colours(this);
    platform::frame_dialog(*this, parent);
    platform::fix_dialog_size(*this);
}

// The values follow the field order of PersonnelRecord. Only the number is trimmed here, because
// its check allows no spaces; the other typed texts are trimmed when they are checked or sent.
PersonnelRecord PersonnelRecordDialog::typed() const {
    return {number_->text().trimmed(), name_->text(), sex_->currentText(),
            department_->text(),       post_->text(), phone_->text(),
            joined_->text(),           version_};
}

void PersonnelRecordDialog::accept() {
    PersonnelRecord record = typed();
    QString problem = personnel_problem(record);
    if (problem.isEmpty()) {
        // The optional has a value here, because personnel_problem has already refused a date that
        // joined_date_of cannot read. "2020-3-1" becomes "2020-03-01", and an empty date stays
        // empty.
        record.joined = *joined_date_of(record.joined);
        // The database's refusal goes into the same variable as a failed check, so both are shown
        // by the one message below.
        problem = is_new_ ? add_personnel(connection_, token_, record) : edit_personnel(connection_, token_, record);
    }
    if (!problem.isEmpty()) {
        platform::message_box(this, problem, windowTitle(), platform::MessageIcon::warning,
                              platform::MessageButtons::ok);
        // Returning without calling QDialog::accept is what keeps the form open with its input.
        return;
    }
    QDialog::accept();
}
