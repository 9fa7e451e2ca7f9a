#include "personnel_lookup.h"

#include "platform/text/gbk.h"

namespace {

const QString statement_start = QStringLiteral("select * from personnel_file where `员工编号`='");

// The value of a single-quoted literal's body with backslash escapes; nullopt when the body holds a
// quote of its own or an escape that the Shell does not write, so that nothing but its own literals is
// ever read differently from how the server would read them.
std::optional<QString> unescaped(const QString& body) {
    QString value;
    value.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\'')) return std::nullopt;
        if (c != QLatin1Char('\\')) {
            value += c;
            continue;
        }
        if (++i == body.size()) return std::nullopt;
        switch (body.at(i).unicode()) {
        case '0':
            value += QChar(0);
            break;
        case 'n':
            value += QLatin1Char('\n');
            break;
        case 'r':
            value += QLatin1Char('\r');
            break;
        case 'Z':
            value += QChar(0x1A);
            break;
        case '\\':
        case '\'':
        case '"':
            value += body.at(i);
            break;
        default:
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<QString> personnel_name_lookup(const QByteArray& gbk_sql, const QByteArray& gbk_column) {
    if (platform::from_gbk(gbk_column) != QStringLiteral("姓名")) return std::nullopt;
    const QString sql = platform::from_gbk(gbk_sql);
    // Bytes that are not GBK would reach the server as they are: leave them to it.
    if (platform::to_gbk(sql) != gbk_sql) return std::nullopt;
    if (!sql.startsWith(statement_start) || !sql.endsWith(QLatin1Char('\'')) || sql.size() < statement_start.size() + 1)
        return std::nullopt;
    return unescaped(sql.mid(statement_start.size(), sql.size() - statement_start.size() - 1));
}
