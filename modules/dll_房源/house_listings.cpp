// dll_房源.dll: the latest house listings in a desktop panel; one listing's details; the menu's
// functions: search, register for sale or rent, follow-ups and viewings of all listings.
#include "listing_dialog.h"
#include "listing_store.h"
#include "module_kit/dispatcher.h"
#include "module_kit/latest_list.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"
#include "records_window.h"
#include "register_dialog.h"
#include "search_dialog.h"

using module_kit::column_text;
using platform::mysql::RowReader;

namespace {

QByteArray version_text;
QByteArray interface_text;

// Sale prices are in 万元, rents in 元 per month.
QString price_text(const RowReader& rows) {
    return house_listings::price_text(rows.text(QStringLiteral("price")), rows.text(QStringLiteral("deal_type")));
}

int32_t register_window(int32_t connection, const char* employee, const QString& deal_type) {
    house_listings::RegisterDialog dialog(connection, platform::login_session_token(), platform::from_gbk(employee),
                                          deal_type, nullptr);
    dialog.exec();
    return 1;
}

int32_t records_window(int32_t connection, const char* employee, house_listings::RecordKind kind) {
    house_listings::RecordsWindow window(connection, platform::login_session_token(), platform::from_gbk(employee),
                                         kind, nullptr);
    window.exec();
    return 1;
}

}  // namespace

// Fills the panel's list (argument: its window handle) with the 20 listings registered last.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_最新(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                                 const char* argument, int32_t /*mode*/) {
    int32_t list = 0;
    if (!module_kit::argument_number(argument, list)) return 0;
    const std::vector<module_kit::ListColumn> columns{
        {QStringLiteral("房源编号"), 110, column_text(QStringLiteral("listing_code"))},
        {QStringLiteral("地址"), 220, column_text(QStringLiteral("address"))},
        {QStringLiteral("户型"), 100, column_text(QStringLiteral("layout"))},
        {QStringLiteral("类型"), 80, column_text(QStringLiteral("deal_type"))},
        {QStringLiteral("价格"), 140, price_text},
        {QStringLiteral("状态"), 90, column_text(QStringLiteral("status"))},
    };
    return module_kit::fill_latest_list(
               connection, list,
               QStringLiteral("select * from `house_listings` order by `listed` desc, `id` desc limit 20"), columns)
               ? 1
               : 0;
}

// Shows the listing whose id the argument holds in its details window; 0 without a window when there is
// no such listing.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_打开(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                                 const char* argument, int32_t /*mode*/) {
    int32_t id = 0;
    if (!module_kit::argument_number(argument, id)) return 0;
    const std::optional<house_listings::Listing> listing = house_listings::read_listing(connection, id);
    if (!listing) return 0;
    house_listings::ListingDialog dialog(connection, platform::login_session_token(), *listing, nullptr);
    dialog.exec();
    return 1;
}

// 房源查询 (menu entry): the search window.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_查询(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                                 const char* /*argument*/, int32_t /*mode*/) {
    house_listings::SearchDialog dialog(connection, platform::login_session_token(), nullptr);
    dialog.exec();
    return 1;
}

// 出售房源登记 and 出租房源登记 (menu entries): the register window with its deal type.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_出售登记(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    return register_window(connection, employee, QStringLiteral("出售"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_出租登记(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    return register_window(connection, employee, QStringLiteral("出租"));
}

// 房源跟进记录 and 带看记录 (menu entries): the records of all listings.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_跟进记录(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    return records_window(connection, employee, house_listings::RecordKind::follow_ups);
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_带看记录(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    return records_window(connection, employee, house_listings::RecordKind::viewings);
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return module_kit::held_text(
        version_text, QStringLiteral("模块名称：房源\r\n版本：1.1.0\r\n"
                                     "说明：出售与出租房源的登记、查询、修改、状态变更、跟进记录与带看记录"));
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return module_kit::held_text(interface_text, QStringLiteral("外部接口_房源_最新：列出最新房源\r\n"
                                                                "外部接口_房源_打开：显示并修改一条房源\r\n"
                                                                "外部接口_房源_查询：按条件查询房源\r\n"
                                                                "外部接口_房源_出售登记：登记出售房源\r\n"
                                                                "外部接口_房源_出租登记：登记出租房源\r\n"
                                                                "外部接口_房源_跟进记录：查看与添加跟进记录\r\n"
                                                                "外部接口_房源_带看记录：查看与添加带看记录"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                               const char* function, const char* argument, int32_t mode) {
    static const std::vector<module_kit::NamedFunction> functions{
        {QStringLiteral("外部接口_房源_最新"), &外部接口_房源_最新},
        {QStringLiteral("外部接口_房源_打开"), &外部接口_房源_打开},
        {QStringLiteral("外部接口_房源_查询"), &外部接口_房源_查询},
        {QStringLiteral("外部接口_房源_出售登记"), &外部接口_房源_出售登记},
        {QStringLiteral("外部接口_房源_出租登记"), &外部接口_房源_出租登记},
        {QStringLiteral("外部接口_房源_跟进记录"), &外部接口_房源_跟进记录},
        {QStringLiteral("外部接口_房源_带看记录"), &外部接口_房源_带看记录},
    };
    return module_kit::dispatch(functions, connection, employee, number, function, argument, mode);
}
