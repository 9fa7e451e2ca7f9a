#pragma once
// The date text of the schedule entries: year + "年" + month + "月" + day + "日", no leading zeros.
#include <QDate>
#include <QString>

#include <optional>

// The day a text such as "2026年12月13日" names; nullopt for anything else (leading zeros, a day the
// month does not have, other forms).
std::optional<QDate> date_of_text(const QString& text);

// True for a text such as "2026年12月13日" naming a real day.
bool is_date_text(const QString& text);

// The date text of a valid date.
QString date_text(const QDate& date);

// The part every date text of a month starts with, e.g. "2026年3月" (the "月" keeps March apart from
// the months 10 to 12).
QString month_prefix(int year, int month);
