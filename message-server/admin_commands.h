#pragma once
// The administrator's command line: list who is on line, lock an account. Each returns the process's
// exit code (0 done, 1 failed) and writes its answer to standard output.
#include "session_store.h"

#include <QString>

namespace msgserver {

int list_sessions(SessionStore& store);
int lock_account(SessionStore& store, const QString& account);

}  // namespace msgserver
