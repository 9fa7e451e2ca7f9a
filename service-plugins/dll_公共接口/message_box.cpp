// dll_公共接口.dll: the message box behind a message code.
#include <orvanta_sdk.h>

#include <optional>

#include "database_reads.h"
#include "default_message_texts.h"
#include "message_dialog.h"
#include "platform/mysql/row_reader.h"
#include "platform/mysql/sql_literal.h"
#include "platform/text/gbk.h"

namespace {

std::optional<MessageText> message_text(int32_t connection, const QByteArray& code) {
    const std::optional<QByteArray> literal = platform::mysql::checked_string_literal(connection, code);
    if (!literal) return std::nullopt;
    const QByteArray sql = "select `kind`,`text` from `message_texts` where `code`=" + *literal;
    if (orv_mysql_execute(connection, sql.constData()) != 1) return std::nullopt;
    platform::mysql::RowReader rows(orv_mysql_take_result(connection));
    QByteArray kind;
    QByteArray text;
    if (!rows.first_row() || !rows.read("kind", kind) || !rows.read("text", text)) return std::nullopt;
    return MessageText{message_kind(QString::fromLatin1(kind)), platform::from_gbk(text)};
}

}  // namespace

// Shows the text of the message code: the database's row, else the built-in text of the code, with
// `extra` on a line of its own when given. Answers 0 for OK, 5 for yes, 7 for no, 2 for cancel.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_信息框(int32_t connection, const char* code, const char* extra) {
    const QByteArray code_bytes(code != nullptr ? code : "");
    const QString code_text = platform::from_gbk(code_bytes);
    MessageText message = message_text(connection, code_bytes)
                              .value_or(default_message_text(code_text).value_or(unknown_message_text(code_text)));
    const QString extra_text = platform::from_gbk(extra);
    if (!extra_text.isEmpty()) message.text += QLatin1Char('\n') + extra_text;
    return show_message(message_title(connection), message.text, message.kind);
}
