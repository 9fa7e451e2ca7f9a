#pragma once
// The date text of the schedule entries: year + "年" + month + "月" + day + "日", no leading zeros.
#include <QString>

// True for a text such as "2026年12月13日" naming a real day.
bool is_date_text(const QString& text);
