/*
 * Holds a fixed table of message codes with their kinds and texts, and searches it when a message
 * is to be shown. The message box prefers the database row, then default_message_text, then
 * unknown_message_text, so a text is found for any code. Nothing here touches the database, which
 * lets it work when that read fails.
 */
#include "default_message_texts.h"

#include <array>

namespace {

// Plain pointers to literals keep the table constexpr; QString values are made only for the entry
// that matches.
struct DefaultMessage {
    const char* code;
    MessageKind kind;
    const char* text;
};

// The same codes, kinds and texts as the rows of `message_texts` that the system data brings.
constexpr std::array defaults{
    DefaultMessage{"001_001_00001", MessageKind::information, "登录信息不完整，程序将退出。"},
    DefaultMessage{"001_001_00002", MessageKind::information, "未能完成登录，程序将退出。"},
    DefaultMessage{"001_001_00003", MessageKind::question, "与消息服务器的连接已断开。是否退出程序？"},
    DefaultMessage{"001_001_00004", MessageKind::information, "消息服务器拒绝了本次登录，程序将退出。"},
    DefaultMessage{"001_001_00005", MessageKind::information, "您的账号已在其他地点登录，本程序将退出。"},
    DefaultMessage{"001_001_00006", MessageKind::information, "您的账号已被锁定，请与系统管理员联系。"},
    DefaultMessage{"001_001_00007", MessageKind::information, "该快捷方式已经存在。"},
    DefaultMessage{"001_001_00008", MessageKind::information, "创建快捷方式失败。"},
    DefaultMessage{"001_001_00009", MessageKind::question, "确定要删除选中的快捷方式吗？"},
    DefaultMessage{"001_001_00011", MessageKind::information, "删除快捷方式失败。"},
    DefaultMessage{"001_001_00012", MessageKind::information, "无法连接消息服务器，程序将退出。"},
    DefaultMessage{"001_001_00013", MessageKind::confirmation, "确定要退出系统吗？"},
    DefaultMessage{"001_001_00015", MessageKind::information, "查询语句不完整，无法执行。"},
    DefaultMessage{"001_001_00016", MessageKind::information, "消息服务器尚未确认登录，桌面刷新已暂停。"},
    DefaultMessage{"001_001_00017", MessageKind::question, "确定要注销并重新登录吗？"},
    DefaultMessage{"001_001_00018", MessageKind::information, "程序已经在运行，不能重复启动。"},
    DefaultMessage{"001_002_00001", MessageKind::information, "数据库连接无效，请重新登录。"},
    DefaultMessage{"001_010_00043", MessageKind::information, "请先选择日期。"},
    DefaultMessage{"001_035_00016", MessageKind::information, "查询数据失败。"},
};

}  // namespace

// Compares whole codes in table order: "001_001_00013" yields the confirmation about leaving the
// system, while "001_001_00010" is not listed and yields nullopt. The texts are decoded as UTF-8,
// the codes as Latin-1, so codes must stay ASCII.
std::optional<MessageText> default_message_text(const QString& code) {
    for (const DefaultMessage& message : defaults)
        if (code == QLatin1String(message.code)) return MessageText{message.kind, QString::fromUtf8(message.text)};
    return std::nullopt;
}

// The last resort, hence no optional: it accepts every code, even an empty one.
MessageText unknown_message_text(const QString& code) {
    return {MessageKind::information,
            QStringLiteral("提示 %1 没有文字：数据库缺少系统数据，请管理员运行 orvanta-database upgrade。").arg(code)};
}
