/*
 * Writes log lines to standard error and makes outside values fit to stand in one. log_value()
 * returns a quoted, escaped and shortened copy for the text that log_line() then writes unchanged
 * behind the time.
 */
#include "log.h"

#include <QDateTime>

#include <cstdio>

namespace msgserver {

void log_line(const QString& text) {
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text;
    std::fprintf(stderr, "orvanta-msgserver: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString log_value(const QString& value) {
    QString shown;
    qsizetype kept = std::min<qsizetype>(value.size(), log_value_max_characters);
    // A cut between the halves of a surrogate pair would leave a broken character, so the first
    // half goes too.
    if (kept > 0 && kept < value.size() && value[kept - 1].isHighSurrogate()) --kept;
    for (qsizetype at = 0; at < kept; ++at) {
        const QChar character = value[at];
        if (character == QLatin1Char('\\') || character == QLatin1Char('"')) {
            shown += QLatin1Char('\\');
            shown += character;
        } else if (character.category() == QChar::Other_Control || character.category() == QChar::Separator_Line ||
                   character.category() == QChar::Separator_Paragraph) {
            // A line feed, for instance, shows as \x{a}.
            shown += QStringLiteral("\\x{%1}").arg(character.unicode(), 0, 16);
        } else {
            shown += character;
        }
    }
    // Counts the whole value in UTF-16 units, before escaping.
    if (kept < value.size()) shown += QStringLiteral("... (%1 characters)").arg(value.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

}  // namespace msgserver
