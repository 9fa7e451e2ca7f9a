// Load on the message server, as many Shells would put on it.
//
//   msgserver_bench storm <port> <clients> <warm-up s> <seconds> <accounts> <server pid> <database pid>
//       <clients> Shells at once, each logging in over and over (connect, TLS handshake, 601, wait for
//       602, close); client i takes accounts b<i+1>, b<i+1+clients>, ..., each once (its token is
//       used up when its connection ends), up to b<accounts>. Logins that end within <seconds> after
//       the warm-up count. Prints one line:
//         storm clients <n> logins <n> seconds <s> logins_per_second <n> p50_ms <ms> p99_ms <ms>
//         failed <n> generator_cpu <c> server_cpu <c> database_cpu <c> other_cpu <c> tls <parameters>
//       latency runs from the start of the connect to the 602 received; *_cpu are processors busy
//       (processor seconds per second) in the window: this generator, the server, its database, and
//       everything else on the machine (other programs and interrupt work).
//   msgserver_bench hold <port> <clients> <server pid> <settle s>
//       after a warm-up with b<clients+1>..b<clients+8>, logs in accounts b1..b<clients> (from worker
//       processes of 5,000 each), keeps them, and reads the server's memory <settle s> after the
//       last login; prints
//         hold sessions <n> requested <n> connect_seconds <s> settle_seconds <s> server_files <n>
//         server_rss_before_kib <n> server_rss_after_kib <n> server_anon_before_kib <n>
//         server_anon_after_kib <n> bytes_per_session <n> anon_bytes_per_session <n>
//         generator_bytes_per_session <n>
//       "before" is taken after a few logins came and went, so that what the server loads once is not
//       charged to the sessions; fewer sessions than asked when the server's open-file limit is lower.
//       The last figure is what the workers' own resident memory grew by per session: the client end
//       of a session on plain OpenSSL with one shared context.
//
// The accounts' session tokens are "bench-token-<i>" (bench/msgserver.sh creates them). Exits 1 when any
// login fails or a held session is let go, 2 on bad arguments.
#include "hold.h"
#include "pinned_key.h"
#include "storm.h"

#include <server_public_key.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: msgserver_bench storm <port> <clients> <warm-up s> <seconds> <accounts> <server pid> "
                 "<database pid>\n"
                 "       msgserver_bench hold <port> <clients> <server pid> <settle s>\n");
    return 2;
}

// A positive whole number, or 0.
long positive(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 ? value : 0;
}

// A number of seconds from 0 on, or -1.
double seconds(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= 0 ? value : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::PinnedKey pin(server_public_key::exponent_hex, server_public_key::modulus_hex);
    if (!pin.valid()) {
        std::fprintf(stderr, "the build's server key is not a hex number\n");
        return 1;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "storm" && argc == 9) {
        bench::StormSettings settings;
        settings.port = uint16_t(positive(argv[2]));
        settings.clients = int(positive(argv[3]));
        settings.warmup_seconds = seconds(argv[4]);
        settings.seconds = seconds(argv[5]);
        settings.accounts = int(positive(argv[6]));
        settings.server_pid = pid_t(positive(argv[7]));
        settings.database_pid = pid_t(positive(argv[8]));
        if (settings.port == 0 || settings.clients == 0 || settings.warmup_seconds < 0 || settings.seconds <= 0 ||
            settings.accounts < settings.clients || settings.server_pid == 0 || settings.database_pid == 0)
            return usage();
        return bench::run_storm(settings, pin);
    }
    if (mode == "hold" && argc == 6) {
        bench::HoldSettings settings;
        settings.port = uint16_t(positive(argv[2]));
        settings.clients = int(positive(argv[3]));
        settings.server_pid = pid_t(positive(argv[4]));
        settings.settle_seconds = int(seconds(argv[5]));
        if (settings.port == 0 || settings.clients == 0 || settings.server_pid == 0 || settings.settle_seconds < 0)
            return usage();
        return bench::run_hold(settings, pin);
    }
    return usage();
}
