// dll_公告.dll: the latest office notices in a desktop panel, and the menu's notice functions:
// publishing, finding and reading notices (each reading recorded per employee), and who has read them.
#include "module_kit/dispatcher.h"
#include "module_kit/latest_list.h"
#include "notice_list_dialog.h"
#include "notice_reading_dialog.h"
#include "platform/mysql/row_reader.h"
#include "platform/system/login_session_token.h"
#include "platform/text/gbk.h"
#include "publish_dialog.h"
#include "read_statistics_dialog.h"

using module_kit::column_text;
using platform::mysql::RowReader;

namespace {

QByteArray version_text;
QByteArray interface_text;

module_kit::ModuleContext context_of(int32_t connection, const char* employee) {
    return {connection, platform::from_gbk(employee), platform::login_session_token()};
}

QString day_of(const RowReader& rows) { return rows.text(QStringLiteral("published")).left(10); }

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
    return module_kit::fill_latest_list(
               connection, list,
               QStringLiteral("select n.*, p.`姓名` from `notices` n left join `personnel_file` p "
                              "on p.`员工编号`=n.`author` order by n.`published` desc, "
                              "n.`id` desc limit 20"),
               columns)
               ? 1
               : 0;
}

// Opens the notice whose id the argument holds for reading and records the reading; 0 without a window
// when there is no such notice.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_公告_打开(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* argument, int32_t /*mode*/) {
    int32_t id = 0;
    if (!module_kit::argument_number(argument, id)) return 0;
    return notices::read_notice_window(context_of(connection, employee), id) ? 1 : 0;
}

// 发布公告: 1 when a notice was published.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_公告_发布(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* /*argument*/, int32_t /*mode*/) {
    notices::PublishDialog dialog(context_of(connection, employee));
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

// 公告查询.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_公告_查询(int32_t connection, const char* employee, const char* /*number*/,
                                                 const char* /*argument*/, int32_t /*mode*/) {
    notices::NoticeListDialog dialog(context_of(connection, employee));
    dialog.exec();
    return 1;
}

// 已读统计.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_公告_已读统计(int32_t connection, const char* employee, const char* /*number*/,
                                                     const char* /*argument*/, int32_t /*mode*/) {
    notices::ReadStatisticsDialog dialog(context_of(connection, employee));
    dialog.exec();
    return 1;
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取版本信息() {
    return module_kit::held_text(version_text, QStringLiteral("模块名称：公告\r\n版本：1.1.0\r\n说明：公司公告的发布、"
                                                              "查询、阅读和已读统计"));
}

ORVANTA_PLUGIN_EXPORT const char* 系统接口_取接口信息() {
    return module_kit::held_text(interface_text, QStringLiteral("外部接口_公告_最新：列出最新公告\r\n"
                                                                "外部接口_公告_打开：阅读一条公告并记录已读\r\n"
                                                                "外部接口_公告_发布：发布公告\r\n"
                                                                "外部接口_公告_查询：查询和阅读公告\r\n"
                                                                "外部接口_公告_已读统计：各公告的已读与未读人员"));
}

ORVANTA_PLUGIN_EXPORT int32_t 外部接口_调用dll(int32_t connection, const char* employee, const char* number,
                                               const char* function, const char* argument, int32_t mode) {
    static const std::vector<module_kit::NamedFunction> functions{
        {QStringLiteral("外部接口_公告_最新"), &外部接口_公告_最新},
        {QStringLiteral("外部接口_公告_打开"), &外部接口_公告_打开},
        {QStringLiteral("外部接口_公告_发布"), &外部接口_公告_发布},
        {QStringLiteral("外部接口_公告_查询"), &外部接口_公告_查询},
        {QStringLiteral("外部接口_公告_已读统计"), &外部接口_公告_已读统计},
    };
    return module_kit::dispatch(functions, connection, employee, number, function, argument, mode);
}
