#pragma once
// The fleet benchmark's table and its verdicts on the two goals.
#include <QList>
#include <QString>

#include <cstdint>

#include "statement_capacity.h"
#include "tick_statements.h"

namespace bench {

struct FleetRow {
    int employees_on_line = 0;
    TickStatements tick;
    // The best of the replay runs over the numbers of connections.
    ReplayRate capacity;
};

// N × statements per tick / interval: what N Shells refreshing every interval send per second.
double projected_load(const FleetRow& row, int32_t interval_ms);

// The table, one line per row, then one line per goal: statements per tick do not depend on the number
// on line (the rows differ by less than one statement), and the largest fleet's load stays under 10 %
// of capacity.
QString fleet_report(const QList<FleetRow>& rows, int32_t interval_ms);

}  // namespace bench
