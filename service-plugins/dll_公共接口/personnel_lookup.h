#pragma once
// The Shell's name lookup among the statements of the single-value query: `姓名` of
// "select * from personnel_file where `员工编号`='<number>'", with the number escaped as the Shell
// escapes its literals. Such lookups are answered from the plug-in's copy of the names.
#include <QByteArray>
#include <QString>

#include <optional>

// The employee number the statement asks for, when statement and column are exactly a name lookup;
// nullopt for every other statement, which then goes to the database as it is.
std::optional<QString> personnel_name_lookup(const QByteArray& gbk_sql, const QByteArray& gbk_column);
