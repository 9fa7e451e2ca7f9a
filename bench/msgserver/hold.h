#pragma once
// Held sessions: many Shells logged in at once and kept on line, and what they cost the server in
// resident memory.
#include "pinned_key.h"

#include <cstdint>

#include <sys/types.h>

namespace bench {

struct HoldSettings {
    uint16_t port = 0;
    int clients = 1;  // accounts b1..b<clients>; a warm-up before takes the next 8
    pid_t server_pid = 0;
    // Wait after the last login before the server's memory is read; past the handshake and login time
    // limits ([clients] handshake_seconds, login_seconds) the server holds no timer per session.
    int settle_seconds = 1;
};

// Prints one line of results (see msgserver_bench.cpp). Returns 0, or 1 when a login failed or the
// server let a held session go before the measurement ended.
int run_hold(const HoldSettings& settings, const PinnedKey& pin);

}  // namespace bench
