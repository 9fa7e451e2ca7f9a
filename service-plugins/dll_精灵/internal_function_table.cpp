/*
 * Turns an internal function's number into the module and function that run it, and checks that a
 * module name is a bare file name. The lookup does not apply that check itself; the caller has to
 * do so before it loads the module.
 */
#include "internal_function_table.h"

#include "platform/mysql/row_reader.h"

using platform::mysql::RowReader;

FunctionLookup look_up_internal_function(int32_t connection, int32_t number) {
    RowReader rows(
        connection,
        QStringLiteral("select module_file, function_name from internal_functions where number = %1").arg(number));
    // A default FunctionLookup has the outcome failed, so a bad query and an unreadable column
    // below both report failure, while a missing row is not_installed.
    if (!rows.valid()) return {};
    if (!rows.on_row()) return {LookupOutcome::not_installed, {}};
    QString module_file;
    QString function_name;
    if (!rows.read(QStringLiteral("module_file"), module_file) ||
        !rows.read(QStringLiteral("function_name"), function_name))
        return {};
    // Trimming also turns a module_file of blanks into "", which marks a built-in.
    return {LookupOutcome::found, {module_file.trimmed(), function_name.trimmed()}};
}

bool is_module_file_name(const QString& file) {
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')) &&
           file != QLatin1String(".") && file != QLatin1String("..");
}
