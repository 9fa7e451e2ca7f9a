/*
 * Checks the typed title and start time, and brings an accepted time into one fixed form.
 */
#include "entry_form.h"

#include <QRegularExpression>

std::optional<QString> start_time_of(const QString& typed) {
    static const QRegularExpression form(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = form.match(typed.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    // Only the hour needs padding: "9:05" gives 9 and "05", written as "09:05".
    return QStringLiteral("%1:%2").arg(match.captured(1).toInt(), 2, 10, QLatin1Char('0')).arg(match.captured(2));
}

QString entry_problem(const QString& title, const QString& start_time) {
    // The title comes first; the editor's choice of focus relies on this order.
    if (title.trimmed().isEmpty()) return QStringLiteral("请填写“标题”。");
    if (!start_time_of(start_time)) return QStringLiteral("“开始时间”须为 24 小时制的 时:分，例如 09:30。");
    return QString();
}
