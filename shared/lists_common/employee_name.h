#pragma once
// The name of an employee from the staff records.
#include <QString>

#include <cstdint>
#include <optional>

#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"

namespace lists_common {

// `personnel_file`.`姓名` of the employee number; nullopt when there is no such employee or the read
// fails.
inline std::optional<QString> employee_name(int32_t connection, const QString& employee) {
    platform::mysql::RowReader rows(connection,
                                    QStringLiteral("select `姓名` from `personnel_file` where `员工编号`=%1")
                                        .arg(platform::mysql::string_literal(connection, employee)));
    if (!rows.next()) return std::nullopt;
    return rows.text(QStringLiteral("姓名"));
}

}  // namespace lists_common
