/*
 * Drives all the simulated Shells from one thread through one epoll instance. Each client has one
 * connection that is started, advanced when epoll reports it, and closed once logged in or failed,
 * after which the same client starts its next login. The clock splits the run into a warm-up, a
 * measured window and a tail in which no login starts but those under way are seen to their end.
 * Processor samples at both edges of the window and the latencies gathered inside it make up the
 * printed line.
 */
#include "storm.h"

#include "login_connection.h"
#include "process_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <sys/epoll.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int64_t login_timeout_ns = 10'000'000'000;
// Later failures are still counted, just not printed.
constexpr int failures_shown = 10;

// Processor seconds used so far by each party of the run.
struct CpuSample {
    int64_t at_ns = 0;
    double generator = 0;
    double server = 0;
    double database = 0;
    double all_busy = 0;
};

CpuSample sample_cpu(const StormSettings& settings) {
    CpuSample sample;
    sample.at_ns = now_ns();
    sample.generator = own_cpu_seconds();
    sample.server = process_cpu_seconds(settings.server_pid);
    sample.database = process_cpu_seconds(settings.database_pid);
    sample.all_busy = busy_cpu_seconds();
    return sample;
}

// Takes the nearest rank: of 5 values the 0.50 rank is ceil(2.5) = 3, index 2; of 50 values the
// 0.99 rank is ceil(49.5) = 50, the largest. The vector is reordered, which does not disturb a
// second call. The fraction must be above 0, or the rank would wrap around.
double percentile_ms(std::vector<uint32_t>& latencies_us, double fraction) {
    if (latencies_us.empty()) return 0;
    const auto rank = std::size_t(std::ceil(fraction * double(latencies_us.size()))) - 1;
    std::nth_element(latencies_us.begin(), latencies_us.begin() + std::ptrdiff_t(rank), latencies_us.end());
    return latencies_us[rank] / 1000.0;
}

// One simulated Shell: its connection and how many logins it began.
struct Client {
    // Epoll hands back the address of this object, so it must stay the same for the whole run.
    std::unique_ptr<LoginConnection> connection;
    int index = 0;
    int logins = 0;
};

}  // namespace

int run_storm(const StormSettings& settings, const PinnedKey& pin) {
    const ClientContext context = make_client_context();
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    if (!context || epoll < 0) {
        std::fprintf(stderr, "cannot set up the client's TLS context or epoll\n");
        return 1;
    }
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(settings.port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    // Client i takes accounts i+1, i+1+clients, i+1+2*clients, ...: no two logins share an account,
    // since a Shell that ends its connection has used its session token up.
    std::vector<Client> clients(std::size_t(settings.clients));
    std::vector<uint32_t> latencies_us;
    int failures = 0;
    // Logins started and not yet ended. Each start adds one and each success or failure takes one
    // off; the main loop cannot end while a count is left over.
    int in_flight = 0;
    bool launching = true;
    std::string parameters;

    const int64_t begin_ns = now_ns();
    const int64_t window_start_ns = begin_ns + int64_t(settings.warmup_seconds * 1e9);
    const int64_t window_end_ns = window_start_ns + int64_t(settings.seconds * 1e9);
    CpuSample window_start;
    CpuSample window_end;
    bool window_opened = false;

    // Ends a login that went wrong. The account and reason are printed before close(), while the
    // connection still describes the failed login.
    const auto fail = [&](Client& client, const std::string& reason) {
        if (++failures <= failures_shown)
            std::fprintf(stderr, "login of b%d (client %d) failed: %s\n", client.connection->account(), client.index,
                         reason.c_str());
        client.connection->close();
        --in_flight;
    };
    // Handles the state a connection reached; launches the client's next login once one ended.
    const auto settle = [&](Client& client, LoginConnection::State state) {
        // A start can itself return a final state, for example when it fails at once. Looping
        // handles that here without recursion and without waiting for an epoll event.
        for (;;) {
            if (state == LoginConnection::State::logged_in) {
                const int64_t done_ns = now_ns();
                // The end of the login decides: one begun in the warm-up counts if it finishes
                // inside the window, one finishing after the window does not.
                if (done_ns >= window_start_ns && done_ns < window_end_ns)
                    latencies_us.push_back(uint32_t((done_ns - client.connection->started_ns()) / 1000));
                if (parameters.empty()) parameters = client.connection->agreed_parameters();
                client.connection->close();
                --in_flight;
            } else if (state == LoginConnection::State::failed) {
                fail(client, client.connection->error());
            } else {
                return;
            }
            // Not past the window, also when logins fail at once one after another.
            if (!launching || now_ns() >= window_end_ns) return;
            // With 3 clients, client 1 began with b2; its counter is then 1, so the next account
            // is 1 + 1 + 3 * 1 = b5, then b8.
            const int account = 1 + client.index + settings.clients * client.logins++;
            if (account > settings.accounts) {
                std::fprintf(stderr, "the storm ran out of accounts after b%d; give it more\n", settings.accounts);
                // Running out counts as a failure, so the run returns 1. This client stops; the
                // others go on while they have accounts.
                ++failures;
                return;
            }
            ++in_flight;
            state = client.connection->start(server, account);
        }
    };

    for (int i = 0; i < settings.clients; ++i) {
        Client& client = clients[std::size_t(i)];
        client.index = i;
        client.connection = std::make_unique<LoginConnection>(context.get(), pin, epoll);
        // Set before settle(), which may start the second login right away and would otherwise
        // take the first account again.
        client.logins = 1;
        ++in_flight;
        settle(client, client.connection->start(server, 1 + i));
    }

    std::vector<epoll_event> events(std::size_t(settings.clients) + 1);
    int64_t next_timeout_check_ns = begin_ns;
    // After the window the loop goes on until the logins under way have ended; their failures
    // still count.
    while (launching || in_flight > 0) {
        const int64_t now = now_ns();
        if (!window_opened && now >= window_start_ns) {
            window_start = sample_cpu(settings);
            window_opened = true;
        }
        if (launching && now >= window_end_ns) {
            window_end = sample_cpu(settings);
            launching = false;
        }
        // Looking through all clients on every turn would cost the generator time, so it is done
        // about every 100 ms. Idle and failed connections have no login to wait for.
        if (now >= next_timeout_check_ns) {
            for (Client& client : clients) {
                const LoginConnection::State state = client.connection->state();
                if (state != LoginConnection::State::idle && state != LoginConnection::State::failed &&
                    now - client.connection->started_ns() > login_timeout_ns)
                    fail(client, "no answer within 10 s");
            }
            next_timeout_check_ns = now + 100'000'000;
        }
        // The wait ends after 20 ms even without events, so that the window's edges and the
        // timeouts are noticed when the server is silent.
        const int ready = epoll_wait(epoll, events.data(), int(events.size()), 20);
        for (int i = 0; i < ready; ++i) {
            auto* connection = static_cast<LoginConnection*>(events[std::size_t(i)].data.ptr);
            const auto found = std::find_if(clients.begin(), clients.end(), [&](const Client& client) {
                return client.connection.get() == connection;
            });
            settle(*found, connection->advance());
        }
    }
    close(epoll);

    // Uses the time between the two samples, not the requested length, because each sample is
    // taken on the first turn after its edge. A party that used 3 processor seconds in 2 seconds
    // shows as 1.5.
    const double seconds = double(window_end.at_ns - window_start.at_ns) / 1e9;
    const auto share = [seconds](double used) { return used / seconds; };
    const double generator = share(window_end.generator - window_start.generator);
    const double server_cpu = share(window_end.server - window_start.server);
    const double database = share(window_end.database - window_start.database);
    // The counters are read one after another and in different units of precision, so the
    // remainder can come out slightly below zero; it is printed as 0 then.
    const double others = share(window_end.all_busy - window_start.all_busy) - generator - server_cpu - database;
    const std::size_t logins = latencies_us.size();
    const double p50 = percentile_ms(latencies_us, 0.50);
    const double p99 = percentile_ms(latencies_us, 0.99);
    std::printf(
        "storm clients %d logins %zu seconds %.2f logins_per_second %.1f p50_ms %.2f p99_ms %.2f failed %d "
        "generator_cpu %.2f server_cpu %.2f database_cpu %.2f other_cpu %.2f tls %s\n",
        settings.clients, logins, seconds, double(logins) / seconds, p50, p99, failures, generator, server_cpu,
        database, std::max(0.0, others), parameters.empty() ? "-" : parameters.c_str());
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}

}  // namespace bench
