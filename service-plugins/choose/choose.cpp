// choose.dll: display schemes of the lists, filling a list view through a scheme, and the filter
// dialog in which an employee sets up his own schemes.
#include <orvanta_sdk.h>

#include <QDialog>

#include "common/plugin_version.h"
#include "common/skin_plugin.h"
#include "display_scheme.h"
#include "filter_dialog.h"
#include "filter_page.h"
#include "list_filling.h"
#include "platform/text/gbk.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1128")

using platform::from_gbk;

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_取默认方案编号(int32_t connection, const char* function_code,
                                                      const char* employee) {
    return default_scheme_number(connection, from_gbk(function_code), from_gbk(employee));
}

// statement_flag 0 with the statement "select" fills the list from the scheme's default statement;
// keep_flag is 1 from every caller and changes nothing.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_刷新超表(int32_t connection, int32_t list, int32_t scheme, const char* sql,
                                                int32_t statement_flag, int32_t /*keep_flag*/, const char* employee) {
    return fill_list_view(connection, list, scheme, from_gbk(sql), statement_flag, from_gbk(employee));
}

// function_codes: codes separated by ","; a code without a scheme or a readable source gets no page.
// The statements ("select" per code) name each list's default rows and are not needed to pick
// columns. Answers 1 when the employee pressed OK, 0 when he cancelled or no code had a page.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_筛选(int32_t connection, const char* function_codes, const char* employee,
                                            const char* /*statements*/) {
    const QString employee_number = from_gbk(employee);
    if (employee_number.isEmpty()) return 0;
    std::vector<FilterPage*> pages;
    for (const QString& code : from_gbk(function_codes).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<DisplayScheme> scheme =
            load_scheme(connection, default_scheme_number(connection, code.trimmed(), employee_number));
        if (!scheme) continue;
        const std::optional<std::vector<SourceColumn>> columns = source_columns(connection, *scheme);
        if (columns)
            pages.push_back(new FilterPage(*scheme, *columns, column_captions(connection, scheme->source_table)));
    }
    if (pages.empty()) return 0;
    FilterDialog dialog(connection, employee_number, pages);
    apply_skin_colours(&dialog);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
