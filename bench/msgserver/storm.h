#pragma once
// The login storm: a number of Shells at once, each logging in over and over (connect, TLS handshake,
// login announcement, answer, close) as fast as the server answers.
#include "pinned_key.h"

#include <cstdint>

#include <sys/types.h>

namespace bench {

struct StormSettings {
    uint16_t port = 0;
    int clients = 1;
    double warmup_seconds = 1;  // logins finished before the measured window are not counted
    double seconds = 5;         // the measured window
    int accounts = 1;           // b1..b<accounts>, at least `clients`
    pid_t server_pid = 0;
    pid_t database_pid = 0;
};

// Prints one line of results (see msgserver_bench.cpp). Returns 0, or 1 when any login failed; the
// first failures are printed to stderr.
int run_storm(const StormSettings& settings, const PinnedKey& pin);

}  // namespace bench
