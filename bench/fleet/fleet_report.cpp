/*
 * Turns measured rows into plain text: a table line per fleet size, then the two verdict lines.
 * fleet_report takes every load figure from projected_load, directly for the load column and
 * through share_of_capacity for the percentages, so table and verdicts rest on the same
 * arithmetic. The formatting helpers share one fixed locale. Nothing is measured or printed here;
 * the caller gets a string.
 */
#include "fleet_report.h"

#include <QLocale>

#include <algorithm>

namespace bench {
namespace {

// Fixed to English so that the output does not change with the machine's locale: 10000 reads
// "10,000".
const QLocale numbers(QLocale::English);

QString whole(double value) { return numbers.toString(value, 'f', 0); }

// A count that is whole when the ticks agreed, with a decimal when they did not.
QString count(double value) { return value == double(qint64(value)) ? whole(value) : numbers.toString(value, 'f', 1); }

// Decimals shrink as the value grows: 4.567 gives "4.57 %", 45.67 gives "45.7 %", 123.4 gives "123
// %".
QString percent(double value) { return numbers.toString(value, 'f', value < 10 ? 2 : value < 100 ? 1 : 0) + " %"; }

// A capacity of zero yields 0 instead of a division by zero.
double share_of_capacity(const FleetRow& row, int32_t interval_ms) {
    const double capacity = row.capacity.statements_per_second();
    return capacity > 0 ? 100 * projected_load(row, interval_ms) / capacity : 0;
}

}  // namespace

// With 1,000 employees, 12 statements per tick and 30,000 ms: 1000 * 12 / 30 = 400 statements per
// second. The interval must be above zero.
double projected_load(const FleetRow& row, int32_t interval_ms) {
    return row.employees_on_line * row.tick.shell_connection / (interval_ms / 1000.0);
}

QString fleet_report(const QList<FleetRow>& rows, int32_t interval_ms) {
    // The minimum and maximum searches below are dereferenced, so they need at least one row.
    if (rows.isEmpty()) return {};
    const QString seconds = numbers.toString(interval_ms / 1000.0, 'g', 6);
    QString text = QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                       .arg(QStringLiteral("N on line"), 9)
                       .arg(QStringLiteral("statements/tick"), 15)
                       .arg(QStringLiteral("capacity statements/s (K)"), 27)
                       .arg(QStringLiteral("projected load statements/s"), 28)
                       .arg(QStringLiteral("of capacity"), 11);
    // The field widths repeat those of the header; change both together or the columns drift
    // apart.
    for (const FleetRow& row : rows)
        text += QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                    .arg(whole(row.employees_on_line), 9)
                    .arg(count(row.tick.shell_connection), 15)
                    .arg(QStringLiteral("%1 (K=%2)")
                             .arg(whole(row.capacity.statements_per_second()))
                             .arg(row.capacity.connections),
                         27)
                    .arg(numbers.toString(projected_load(row, interval_ms), 'f', 1), 28)
                    .arg(percent(share_of_capacity(row, interval_ms)), 11);

    // The spread between the extremes decides the first verdict: 12 and 12.7 give "yes", 12 and 13
    // give "no".
    const auto [fewest, most] = std::minmax_element(
        rows.cbegin(), rows.cend(),
        [](const FleetRow& a, const FleetRow& b) { return a.tick.shell_connection < b.tick.shell_connection; });
    QStringList per_row;
    for (const FleetRow& row : rows)
        per_row << QStringLiteral("%1 at %2").arg(count(row.tick.shell_connection), whole(row.employees_on_line));
    text += QStringLiteral("statements per tick independent of N: %1 (%2)\n")
                .arg(most->tick.shell_connection - fewest->tick.shell_connection < 1 ? QStringLiteral("yes")
                                                                                     : QStringLiteral("no"),
                     per_row.join(QLatin1String(", ")));

    // Chosen by employees, not by position, so the rows may come in any order.
    const FleetRow& largest = *std::max_element(rows.cbegin(), rows.cend(), [](const FleetRow& a, const FleetRow& b) {
        return a.employees_on_line < b.employees_on_line;
    });
    const double share = share_of_capacity(largest, interval_ms);
    text +=
        QStringLiteral(
            "%1 Shells at the %2 s interval under 10 % of capacity: %3 (%4 of capacity: %5 statements/s "
            "against %6)\n")
            .arg(whole(largest.employees_on_line), seconds, share < 10 ? QStringLiteral("yes") : QStringLiteral("no"),
                 percent(share), numbers.toString(projected_load(largest, interval_ms), 'f', 1),
                 whole(largest.capacity.statements_per_second()));
    return text;
}

}  // namespace bench
