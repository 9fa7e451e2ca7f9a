/*
 * Composes the title area's date line from the server's clock and puts it into its label, if the
 * design has one. The weekday comes from its own argument, separate from the printed date.
 */
#include "desktop/date_label.h"

#include "platform/units/transparent_label.h"
#include "plugins/startup_support.h"
#include "session/main_window_units.h"

namespace shell {

QString date_label_text(const QDate& date, const QDate& weekday_date) {
    // The list starts with Sunday so that the remainder by 7 can index it: Sunday's 7 becomes 0,
    // and Monday to Saturday keep 1 to 6.
    static const QString weekdays[] = {QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                                       QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                       QStringLiteral("六")};
    // Qt numbers Monday 1 to Sunday 7.
    const QString weekday = weekdays[weekday_date.dayOfWeek() % 7];
    // 7 December 2026, a Monday, gives "2026年12月7日   星期一   ".
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day()) +
           QStringLiteral("   星期") + weekday + QStringLiteral("   ");
}

void show_date_label() {
    auto* label = units().透明标签_时间;
    if (label == nullptr) return;
    const QDate date = server_now().date();
    label->setText(date_label_text(date, server_now().date()));
}

}  // namespace shell
