#pragma once
// The date line of the title area: the server's date and weekday.
#include <QDateTime>
#include <QString>

namespace shell {

// The date in its date-only text form + "   星期" + the weekday character (日 for Sunday) + "   ".
QString date_label_text(const QDate& date, const QDate& weekday_date);
// Sets 透明标签_时间 from two readings of the server's clock.
void show_date_label();

}  // namespace shell
