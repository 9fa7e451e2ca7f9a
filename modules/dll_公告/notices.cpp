// dll_公告.dll: the latest office notices in a desktop panel, and one notice with its text.
#include "lists_common/database_rows.h"
#include "module_kit/details_dialog.h"
#include "module_kit/dispatcher.h"
#include "module_kit/latest_list.h"

using lists_common::Rows;
using module_kit::column_text;

namespace {

QByteArray version_text;
QByteArray interface_text;

QString day_of(const Rows& rows) { return rows.text(QStringLiteral("published")).left(10); }

}  // namespace

// Fills the panel's list (argument: its window handle) with the 20 notices published last.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_公告_最新(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                               const char* argument, int32_t /*mode*/) {
    int32_t list = 0;
    if (!module_kit::argument_number(argument, list)) return 0;
    const std::vector<module_kit::ListColumn> columns{
        {QStringLiteral("标题"), 360, column_text(QStringLiteral("title"))},
        {QStringLiteral("发布人"), 100, column_text(QStringLiteral("姓名"))},
        {QStringLiteral("日期"), 120, day_of},
    };
    return module_kit::fill_latest_list(connection, list,
                                        QStringLiteral("select n.*, p.`姓名` from `notices` n left join `personnel_file` p "
                                                       "on p.`员工编号`=n.`author` order by n.`published` desc, "
                                                       "n.`id` desc limit 20"),
                                        columns)
               ? 1
               : 0;
}

// Shows the notice whose id the argument holds; 0 without a dialog when there is no such notice.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_公告_打开(int32_t connection, const char* /*employee*/, const char* /*number*/,
                                               const char* argument, int32_t /*mode*/) {
    int32_t id = 0;
    if (!module_kit::argument_number(argument, id)) return 0;
    Rows rows(connection, QStringLiteral("select n.*, p.`姓名` from `notices` n left join `personnel_file` p "
                                         "on p.`员工编号`=n.`author` where n.`id`=") +
                              QString::number(id));
    if (!rows.next()) return 0;
    module_kit::DetailsDialog dialog(QStringLiteral("公告"),
                                     {{QStringLiteral("标题"), rows.text(QStringLiteral("title"))},
                                      {QStringLiteral("发布人"), rows.text(QStringLiteral("姓名"))},
                                      {QStringLiteral("发布时间"), rows.text(QStringLiteral("published")).left(16)}},
                                     rows.text(QStringLiteral("body")));
    dialog.exec();
    return 1;
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return module_kit::held_text(version_text, QStringLiteral("模块名称：公告\r\n版本：1.0.0\r\n说明：公司最新发布的公告通知"));
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return module_kit::held_text(interface_text, QStringLiteral("外部接口_公告_最新：列出最新公告\r\n"
                                                                "外部接口_公告_打开：显示一条公告"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                             const char* function, const char* argument, int32_t mode) {
    static const std::vector<module_kit::NamedFunction> functions{
        {QStringLiteral("外部接口_公告_最新"), &外部接口_公告_最新},
        {QStringLiteral("外部接口_公告_打开"), &外部接口_公告_打开},
    };
    return module_kit::dispatch(functions, connection, employee, number, function, argument, mode);
}
