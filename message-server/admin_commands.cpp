/*
 * Carries out two administrative commands on the session store, listing the presence rows and
 * locking an account. Results go to standard output and failures to the log, and the returned 0 or
 * 1 has the form of an exit status.
 */
#include "admin_commands.h"

#include "log.h"

#include <cstdio>

namespace msgserver {
namespace {

void print_line(const QString& text) { std::printf("%s\n", text.toLocal8Bit().constData()); }

}  // namespace

int list_sessions(SessionStore& store) {
    QList<PresenceRow> rows;
    if (!store.presence(rows)) {
        log_line(QStringLiteral("cannot read the presence table: %1").arg(store.last_error()));
        return 1;
    }
    // Printed only after the read succeeded, so a failure leaves no heading that looks like an
    // empty table.
    print_line(QStringLiteral("account\taddress\tsince\tconnection\tserver"));
    for (const PresenceRow& row : rows)
        print_line(
            QStringList{row.account, row.address, row.since, row.connection_id, row.server_id}.join(QLatin1Char('\t')));
    return 0;
}

int lock_account(SessionStore& store, const QString& account) {
    bool found = false;
    if (!store.lock_account(account, found)) {
        log_line(QStringLiteral("cannot lock %1: %2").arg(account, store.last_error()));
        return 1;
    }
    // The store call can succeed without matching an account, so this case is reported separately.
    if (!found) {
        log_line(QStringLiteral("there is no account %1").arg(account));
        return 1;
    }
    print_line(QStringLiteral("locked %1; a running server tells its connection at its next poll").arg(account));
    return 0;
}

}  // namespace msgserver
