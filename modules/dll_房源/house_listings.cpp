// dll_房源.dll: the latest house listings in a desktop panel, and one listing's details.
#include "lists_common/database_rows.h"
#include "module_kit/details_dialog.h"
#include "module_kit/dispatcher.h"
#include "module_kit/latest_list.h"

using lists_common::Rows;
using module_kit::column_text;

namespace {

QByteArray version_text;
QByteArray interface_text;

// Sale prices are in 万元, rents in 元 per month.
QString price_text(const Rows& rows) {
    const bool rent = rows.text(QStringLiteral("deal_type")) == QStringLiteral("出租");
    return rows.text(QStringLiteral("price")) + (rent ? QStringLiteral("元/月") : QStringLiteral("万元"));
}

QString minutes_of(const QString& date_time) { return date_time.left(16); }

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

// Shows the listing whose id the argument holds; 0 without a dialog when there is no such listing.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_房源_打开(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                               const char* argument, int32_t /*mode*/) {
    int32_t id = 0;
    if (!module_kit::argument_number(argument, id)) return 0;
    Rows rows(connection, QStringLiteral("select h.*, p.`姓名` from `house_listings` h left join `personnel_file` p "
                                         "on p.`员工编号`=h.`agent` where h.`id`=") +
                              QString::number(id));
    if (!rows.next()) return 0;
    const QString code = rows.text(QStringLiteral("listing_code"));
    module_kit::DetailsDialog dialog(
        QStringLiteral("房源 ") + code,
        {{QStringLiteral("房源编号"), code},
         {QStringLiteral("区域"), rows.text(QStringLiteral("district"))},
         {QStringLiteral("地址"), rows.text(QStringLiteral("address"))},
         {QStringLiteral("户型"), rows.text(QStringLiteral("layout"))},
         {QStringLiteral("面积"), rows.text(QStringLiteral("area")) + QStringLiteral("平方米")},
         {QStringLiteral("类型"), rows.text(QStringLiteral("deal_type"))},
         {QStringLiteral("价格"), price_text(rows)},
         {QStringLiteral("状态"), rows.text(QStringLiteral("status"))},
         {QStringLiteral("经纪人"), rows.text(QStringLiteral("姓名"))},
         {QStringLiteral("登记时间"), minutes_of(rows.text(QStringLiteral("listed")))}});
    dialog.exec();
    return 1;
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return module_kit::held_text(version_text,
                                 QStringLiteral("模块名称：房源\r\n版本：1.0.0\r\n说明：最新登记的出售与出租房源"));
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return module_kit::held_text(interface_text, QStringLiteral("外部接口_房源_最新：列出最新房源\r\n"
                                                                "外部接口_房源_打开：显示一条房源"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                             const char* function, const char* argument, int32_t mode) {
    static const std::vector<module_kit::NamedFunction> functions{
        {QStringLiteral("外部接口_房源_最新"), &外部接口_房源_最新},
        {QStringLiteral("外部接口_房源_打开"), &外部接口_房源_打开},
    };
    return module_kit::dispatch(functions, connection, employee, number, function, argument, mode);
}
