#include "recipient_choice.h"

#include <QComboBox>

#include "lists_common/database_rows.h"

std::optional<QList<Colleague>> other_employees(int32_t connection, const QString& employee) {
    lists_common::Rows rows(connection, QStringLiteral("select `员工编号`, `姓名` from `personnel_file` where `员工编号`<>%1 "
                                                       "order by `员工编号`")
                                            .arg(lists_common::sql_literal(connection, employee)));
    if (!rows.ok()) return std::nullopt;
    QList<Colleague> colleagues;
    while (rows.next()) colleagues.append({rows.text(QStringLiteral("员工编号")), rows.text(QStringLiteral("姓名"))});
    return colleagues;
}

QComboBox* recipient_choice(const QList<Colleague>& colleagues, QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setPlaceholderText(QStringLiteral("请选择"));
    for (const Colleague& colleague : colleagues)
        choice->addItem(person_text(colleague.name, colleague.number), colleague.number);
    choice->setCurrentIndex(-1);
    return choice;
}

QString person_text(const QString& name, const QString& number) { return QStringLiteral("%1（%2）").arg(name, number); }

QString chosen_recipient(const QComboBox& choice) { return choice.currentData().toString(); }
