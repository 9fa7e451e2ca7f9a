/*
 * Reads the staff records except one employee and offers them in a combo box. The employee number
 * goes along as item data, so chosen_recipient never has to parse the displayed text.
 */
#include "recipient_choice.h"

#include <QComboBox>

#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

std::optional<QList<Colleague>> other_employees(int32_t connection, const QString& employee) {
    platform::mysql::RowReader rows(
        connection, QStringLiteral("select `员工编号`, `姓名` from `personnel_file` where `员工编号`<>%1 "
                                   "order by `员工编号`")
                        .arg(platform::mysql::string_literal(connection, employee)));
    // Keeps a failed read apart from an empty list, which means there are no colleagues.
    if (!rows.valid()) return std::nullopt;
    QList<Colleague> colleagues;
    while (rows.next()) colleagues.append({rows.text(QStringLiteral("员工编号")), rows.text(QStringLiteral("姓名"))});
    return colleagues;
}

QComboBox* recipient_choice(const QList<Colleague>& colleagues, QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setPlaceholderText(QStringLiteral("请选择"));
    for (const Colleague& colleague : colleagues)
        choice->addItem(person_text(colleague.name, colleague.number), colleague.number);
    // Index -1 shows the placeholder and leaves currentData() invalid, which chosen_recipient
    // turns into "".
    choice->setCurrentIndex(-1);
    return choice;
}

QString person_text(const QString& name, const QString& number) { return QStringLiteral("%1（%2）").arg(name, number); }

QString chosen_recipient(const QComboBox& choice) { return choice.currentData().toString(); }
