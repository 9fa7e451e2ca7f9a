#include "internal_function_table.h"

#include "sql_access.h"

FunctionLookup look_up_internal_function(int32_t connection, int32_t number) {
    QueryRows rows(connection, QStringLiteral("select module_file, function_name from internal_functions where number = %1")
                                   .arg(number));
    if (!rows.valid()) return {};
    if (!rows.on_row()) return {LookupOutcome::not_installed, {}};
    const std::optional<QString> module_file = rows.text(QStringLiteral("module_file"));
    const std::optional<QString> function_name = rows.text(QStringLiteral("function_name"));
    if (!module_file || !function_name) return {};
    return {LookupOutcome::found, {module_file->trimmed(), function_name->trimmed()}};
}

bool is_module_file_name(const QString& file) {
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')) &&
           file != QLatin1String(".") && file != QLatin1String("..");
}
