// dll_客户.dll: the clients registered last in a desktop panel, and the menu's client functions:
// registering, finding and editing clients, their follow-ups, and the listings that match a client.
#include "client_details_dialog.h"
#include "client_register_dialog.h"
#include "client_search_dialog.h"
#include "follow_ups_window.h"
#include "match_window.h"
#include "module_kit/dispatcher.h"
#include "module_kit/latest_list.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"

using platform::mysql::RowReader;

namespace {

// Storage for the two information functions, which return a plain char pointer. It sits at
// namespace scope so that the bytes are not destroyed when the call returns, as a local's would
// be.
QByteArray version_text;
QByteArray interface_text;

// Gathers what every window here needs. The employee arrives as GBK bytes and is decoded to a
// QString; the session token is fetched anew on each call, so a window works with the token
// current when it was opened.
module_kit::ModuleContext context_of(int32_t connection, const char* employee) {
    return {connection, platform::from_gbk(employee), platform::login_session_token()};
}

// What the client looks for, in words: deal type, district, bedrooms, other wishes.
QString wish_of(const RowReader& rows) {
    // Deal type, district and rooms are joined with spaces, and the free-text wish follows after a
    // Chinese comma. 买, 城东, 3 and 近地铁 give "买 城东 3室，近地铁"; an empty district, 0 rooms or an empty
    // wish simply drops out, with no stray separator.
    QStringList parts{rows.text(QStringLiteral("deal_type"))};
    if (!rows.text(QStringLiteral("district")).isEmpty()) parts << rows.text(QStringLiteral("district"));
    if (rows.number(QStringLiteral("rooms")) > 0)
        parts << QStringLiteral("%1室").arg(rows.number(QStringLiteral("rooms")));
    const QString wish = rows.text(QStringLiteral("wish"));
    return parts.join(QLatin1Char(' ')) + (wish.isEmpty() ? QString() : QStringLiteral("，") + wish);
}

// The deal type goes along because the amounts are in a unit that depends on it. Missing amounts
// convert to 0.
QString budget_of(const RowReader& rows) {
    return clients::budget_text(rows.text(QStringLiteral("deal_type")),
                                rows.text(QStringLiteral("budget_min")).toDouble(),
                                rows.text(QStringLiteral("budget_max")).toDouble());
}

// Cuts the time off the timestamp: "2024-05-01 09:30:00" becomes "2024-05-01".
QString day_of(const RowReader& rows) { return rows.text(QStringLiteral("created")).left(10); }

}  // namespace

// Fills the panel's list (argument: its window handle) with the 20 clients registered last.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_最新(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                                 const char* argument, int32_t /*mode*/) {
    int32_t list = 0;
    if (!module_kit::argument_number(argument, list)) return 0;
    // Each column pairs its heading with a function that makes the cell text from the current row.
    // Those functions look values up by column name, so whatever they read must be in the select
    // below.
    const std::vector<module_kit::ListColumn> columns{
        {QStringLiteral("客户"), 120, module_kit::column_text(QStringLiteral("name"))},
        {QStringLiteral("需求"), 240, wish_of},
        {QStringLiteral("预算"), 140, budget_of},
        {QStringLiteral("登记日期"), 120, day_of},
    };
    // The id breaks ties between clients created in the same second, which keeps the order stable
    // between refreshes. The personnel table is not joined, so the agent's name is not available
    // to the columns.
    return module_kit::fill_latest_list(
               connection, list, QStringLiteral("select * from `clients` order by `created` desc, `id` desc limit 20"),
               columns)
               ? 1
               : 0;
}

// Opens the details window of the client whose id the argument holds; 0 without a window when there is
// no such client.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_打开(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* argument, int32_t /*mode*/) {
    // Stays 0 unless the argument parses as a number; if it does not, the function returns before
    // any context is built or window opened.
    int32_t id = 0;
    if (!module_kit::argument_number(argument, id)) return 0;
    return clients::open_client(context_of(connection, employee), id) ? 1 : 0;
}

// 客户登记: 1 when a client was registered.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_登记(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* /*argument*/, int32_t /*mode*/) {
    // exec() blocks until the dialog closes, so the dialog can live on the stack. Cancelling gives
    // 0, which lets the caller tell whether there is a new client to show.
    clients::RegisterDialog dialog(context_of(connection, employee));
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

// 客户查询.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_查询(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* /*argument*/, int32_t /*mode*/) {
    // The result is 1 however the window is closed: it says that the function ran, not that
    // anything was found or changed. The follow-up and matching functions below do the same.
    clients::ClientSearchDialog dialog(context_of(connection, employee));
    dialog.exec();
    return 1;
}

// 客户跟进.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_跟进(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* /*argument*/, int32_t /*mode*/) {
    clients::FollowUpsWindow window(context_of(connection, employee));
    window.exec();
    return 1;
}

// 意向匹配.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_意向匹配(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    clients::MatchWindow window(context_of(connection, employee));
    window.exec();
    return 1;
}

// Describes the module as lines of "label：value" separated by \r\n.
ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return module_kit::held_text(version_text,
                                 QStringLiteral("模块名称：客户\r\n版本：1.1.0\r\n说明：买房与租房客户的登记、查询、"
                                                "跟进记录和意向房源匹配"));
}

// Lists one function per line, its exported name before the colon and its purpose after it. The
// names repeat those in the call table below, so an added or renamed function has to be changed in
// both places.
ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return module_kit::held_text(interface_text, QStringLiteral("外部接口_客户_最新：列出最新客户\r\n"
                                                                "外部接口_客户_打开：打开一位客户的详情窗口\r\n"
                                                                "外部接口_客户_登记：登记新客户\r\n"
                                                                "外部接口_客户_查询：查询客户，查看和修改客户资料\r\n"
                                                                "外部接口_客户_跟进：客户跟进记录\r\n"
                                                                "外部接口_客户_意向匹配：按客户需求匹配在售房源"));
}

// Single entry point that calls the module's functions by name. The table is static, so it is
// built on the first call and reused. Every entry is called through the same function type, which
// is why the functions above keep parameters they leave unnamed and unused. A function missing
// from the table cannot be reached this way, even though it is exported.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                               const char* function, const char* argument, int32_t mode) {
    static const std::vector<module_kit::NamedFunction> functions{
        {QStringLiteral("外部接口_客户_最新"), &外部接口_客户_最新},
        {QStringLiteral("外部接口_客户_打开"), &外部接口_客户_打开},
        {QStringLiteral("外部接口_客户_登记"), &外部接口_客户_登记},
        {QStringLiteral("外部接口_客户_查询"), &外部接口_客户_查询},
        {QStringLiteral("外部接口_客户_跟进"), &外部接口_客户_跟进},
        {QStringLiteral("外部接口_客户_意向匹配"), &外部接口_客户_意向匹配},
    };
    return module_kit::dispatch(functions, connection, employee, number, function, argument, mode);
}
