// dll_客户.dll: the clients registered last in a desktop panel, and one client's details.
#include "lists_common/database_rows.h"
#include "module_kit/details_dialog.h"
#include "module_kit/dispatcher.h"
#include "module_kit/latest_list.h"

using lists_common::Rows;
using module_kit::column_text;

namespace {

QByteArray version_text;
QByteArray interface_text;

QString day_of(const Rows& rows) { return rows.text(QStringLiteral("created")).left(10); }

}  // namespace

// Fills the panel's list (argument: its window handle) with the 20 clients registered last.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_最新(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                               const char* argument, int32_t /*mode*/) {
    int32_t list = 0;
    if (!module_kit::argument_number(argument, list)) return 0;
    const std::vector<module_kit::ListColumn> columns{
        {QStringLiteral("客户"), 120, column_text(QStringLiteral("name"))},
        {QStringLiteral("需求"), 240, column_text(QStringLiteral("wish"))},
        {QStringLiteral("预算"), 140, column_text(QStringLiteral("budget"))},
        {QStringLiteral("登记日期"), 120, day_of},
    };
    return module_kit::fill_latest_list(
               connection, list, QStringLiteral("select * from `clients` order by `created` desc, `id` desc limit 20"),
               columns)
               ? 1
               : 0;
}

// Shows the client whose id the argument holds; 0 without a dialog when there is no such client.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_客户_打开(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                               const char* argument, int32_t /*mode*/) {
    int32_t id = 0;
    if (!module_kit::argument_number(argument, id)) return 0;
    Rows rows(connection, QStringLiteral("select c.*, p.`姓名` from `clients` c left join `personnel_file` p "
                                         "on p.`员工编号`=c.`agent` where c.`id`=") +
                              QString::number(id));
    if (!rows.next()) return 0;
    const QString name = rows.text(QStringLiteral("name"));
    module_kit::DetailsDialog dialog(QStringLiteral("客户 ") + name,
                                     {{QStringLiteral("客户"), name},
                                      {QStringLiteral("电话"), rows.text(QStringLiteral("phone"))},
                                      {QStringLiteral("需求"), rows.text(QStringLiteral("wish"))},
                                      {QStringLiteral("预算"), rows.text(QStringLiteral("budget"))},
                                      {QStringLiteral("经纪人"), rows.text(QStringLiteral("姓名"))},
                                      {QStringLiteral("登记时间"), rows.text(QStringLiteral("created")).left(16)}});
    dialog.exec();
    return 1;
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return module_kit::held_text(version_text, QStringLiteral("模块名称：客户\r\n版本：1.0.0\r\n说明：最新登记的买房与租房客户"));
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return module_kit::held_text(interface_text, QStringLiteral("外部接口_客户_最新：列出最新客户\r\n"
                                                                "外部接口_客户_打开：显示一位客户"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                             const char* function, const char* argument, int32_t mode) {
    static const std::vector<module_kit::NamedFunction> functions{
        {QStringLiteral("外部接口_客户_最新"), &外部接口_客户_最新},
        {QStringLiteral("外部接口_客户_打开"), &外部接口_客户_打开},
    };
    return module_kit::dispatch(functions, connection, employee, number, function, argument, mode);
}
