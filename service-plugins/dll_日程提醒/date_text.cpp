/*
 * Converts between dates and the Chinese date text that schedule entries are stored and looked up
 * by. Both directions must keep the same form, or saved entries would no longer be found.
 */
#include "date_text.h"

#include <QRegularExpression>

std::optional<QDate> date_of_text(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{3})年([1-9][0-9]?)月([1-9][0-9]?)日$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern accepts 2026年2月30日; only QDate knows that February has no such day.
    if (!date.isValid()) return std::nullopt;
    return date;
}

bool is_date_text(const QString& text) { return date_of_text(text).has_value(); }

QString date_text(const QDate& date) {
    return month_prefix(date.year(), date.month()) + QString::number(date.day()) + QStringLiteral("日");
}

QString month_prefix(int year, int month) { return QStringLiteral("%1年%2月").arg(year).arg(month); }
