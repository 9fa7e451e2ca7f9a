#include "hold.h"

#include "login_connection.h"
#include "process_stats.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// Each worker process holds at most this many sessions, far below its open-file limit.
constexpr int clients_per_worker = 5000;
// Handshakes a worker runs at once: all workers together stay below the server's default cap of
// connections without a login.
constexpr int handshakes_per_worker = 32;
// Logins before the measurement: they load what the server loads once (its TLS plug-in, OpenSSL's
// providers and tables), which no session should be charged with.
constexpr int warmup_clients = 8;
// Descriptors the server may still open for itself beyond those it has at the start.
constexpr long server_spare_files = 16;
constexpr int64_t login_timeout_ns = 30'000'000'000;
constexpr int failures_shown = 10;

using State = LoginConnection::State;

struct Connections {
    ClientContext context = make_client_context();
    int epoll = epoll_create1(EPOLL_CLOEXEC);
    std::vector<std::unique_ptr<LoginConnection>> held;

    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() {
        held.clear();
        if (epoll >= 0) close(epoll);
    }
    bool ready() const { return context && epoll >= 0; }
};

sockaddr_in loopback(uint16_t port) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return server;
}

// Logs in accounts b<first>..b<first+count-1>, at most `window` handshakes at once, and keeps every
// connection in `connections.held`. Returns what failed, or an empty text.
std::string log_in_all(Connections& connections, uint16_t port, int first, int count, int window,
                       const PinnedKey& pin) {
    if (!connections.ready()) return "cannot set up the client's TLS context or epoll";
    const sockaddr_in server = loopback(port);
    int started = 0;
    int in_flight = 0;
    int logged_in = 0;
    // Counts a login when it happens; any other end is a failure.
    const auto settle = [&](LoginConnection& connection, State before, State after) -> std::string {
        if (after == State::failed)
            return "login of b" + std::to_string(connection.account()) + ": " + connection.error();
        if (before != State::logged_in && after == State::logged_in) {
            --in_flight;
            ++logged_in;
        }
        return std::string();
    };
    std::vector<epoll_event> events(256);
    int64_t next_timeout_check_ns = now_ns();
    while (logged_in < count) {
        while (in_flight < window && started < count) {
            connections.held.push_back(
                std::make_unique<LoginConnection>(connections.context.get(), pin, connections.epoll));
            LoginConnection& connection = *connections.held.back();
            ++in_flight;
            const std::string error = settle(connection, State::idle, connection.start(server, first + started++));
            if (!error.empty()) return error;
        }
        const int ready = epoll_wait(connections.epoll, events.data(), int(events.size()), 100);
        for (int i = 0; i < ready; ++i) {
            auto& connection = *static_cast<LoginConnection*>(events[std::size_t(i)].data.ptr);
            const State before = connection.state();
            const std::string error = settle(connection, before, connection.advance());
            if (!error.empty()) return error;
        }
        if (const int64_t now = now_ns(); now >= next_timeout_check_ns) {
            for (const auto& connection : connections.held)
                if (connection->state() != State::logged_in && now - connection->started_ns() > login_timeout_ns)
                    return "login of b" + std::to_string(connection->account()) + ": no answer within 30 s";
            next_timeout_check_ns = now + 100'000'000;
        }
    }
    return std::string();
}

// A worker process: logs in its accounts, says "ready <its resident KiB before> <after>" (or "failed
// <why>") on `status`, and holds the sessions until `control` closes. Its exit status says whether the
// server kept them all.
[[noreturn]] void run_worker(uint16_t port, int first, int count, const PinnedKey& pin, int status, int control) {
    const long resident_before = process_memory(getpid()).resident_kib;
    Connections connections;
    const std::string error = log_in_all(connections, port, first, count, handshakes_per_worker, pin);
    const std::string line = error.empty() ? "ready " + std::to_string(resident_before) + " " +
                                                 std::to_string(process_memory(getpid()).resident_kib) + "\n"
                                           : "failed " + error + "\n";
    if (write(status, line.data(), line.size()) != ssize_t(line.size()) || !error.empty()) _exit(1);
    epoll_event control_event{};
    control_event.events = EPOLLIN;
    control_event.data.ptr = nullptr;
    if (epoll_ctl(connections.epoll, EPOLL_CTL_ADD, control, &control_event) != 0) _exit(1);
    int lost = 0;
    std::vector<epoll_event> events(256);
    for (bool holding = true; holding;) {
        const int ready = epoll_wait(connections.epoll, events.data(), int(events.size()), -1);
        for (int i = 0; i < ready; ++i) {
            auto* connection = static_cast<LoginConnection*>(events[std::size_t(i)].data.ptr);
            if (connection == nullptr) {
                holding = false;
            } else if (connection->advance() == State::failed && ++lost <= failures_shown) {
                std::fprintf(stderr, "held session of b%d: %s\n", connection->account(), connection->error().c_str());
            }
        }
    }
    std::fflush(stderr);
    _exit(lost == 0 ? 0 : 1);
}

struct Worker {
    pid_t pid = -1;
    int status = -1;   // read end: the worker's "ready ..." or "failed ..."
    int control = -1;  // write end: closing it ends the worker
};

// Reads the worker's one status line.
std::string read_status(int descriptor) {
    std::string line;
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n') line += character;
    return line;
}

}  // namespace

int run_hold(const HoldSettings& settings, const PinnedKey& pin) {
    {
        // Accounts past the held ones: a Shell that ends its connection has used its token up.
        Connections warmup;
        const std::string error =
            log_in_all(warmup, settings.port, settings.clients + 1, warmup_clients, warmup_clients, pin);
        if (!error.empty()) {
            std::fprintf(stderr, "warm-up: %s\n", error.c_str());
            return 1;
        }
        for (const auto& connection : warmup.held) connection->close();
    }
    sleep(1);

    // Every session is a descriptor in the server, which cannot hold more than its limit allows.
    const long file_limit = open_file_limit(settings.server_pid);
    const long files_before = open_file_count(settings.server_pid);
    if (file_limit < 0 || files_before < 0) {
        std::fprintf(stderr, "cannot read the server's open files\n");
        return 1;
    }
    const int clients = int(std::min<long>(settings.clients, file_limit - files_before - server_spare_files));
    if (clients < settings.clients)
        std::printf("note: holding %d sessions, not %d: the server may open %ld files and has %ld open already\n",
                    clients, settings.clients, file_limit, files_before);

    const ProcessMemory before = process_memory(settings.server_pid);
    const int64_t start_ns = now_ns();
    std::fflush(nullptr);
    std::vector<Worker> workers;
    for (int first = 1; first <= clients; first += clients_per_worker) {
        int status_pipe[2];
        int control_pipe[2];
        if (pipe2(status_pipe, O_CLOEXEC) != 0 || pipe2(control_pipe, O_CLOEXEC) != 0) {
            std::perror("pipe");
            return 1;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            return 1;
        }
        if (pid == 0) {
            // The earlier workers' control pipes must close in the parent alone for them to end.
            for (const Worker& earlier : workers) {
                close(earlier.status);
                close(earlier.control);
            }
            close(status_pipe[0]);
            close(control_pipe[1]);
            run_worker(settings.port, first, std::min(clients_per_worker, clients - first + 1), pin, status_pipe[1],
                       control_pipe[0]);
        }
        close(status_pipe[1]);
        close(control_pipe[0]);
        workers.push_back(Worker{pid, status_pipe[0], control_pipe[1]});
    }
    bool all_ready = true;
    long generator_kib = 0;  // what the workers' resident memory grew by
    for (const Worker& worker : workers) {
        const std::string status = read_status(worker.status);
        long worker_before = 0;
        long worker_after = 0;
        if (std::sscanf(status.c_str(), "ready %ld %ld", &worker_before, &worker_after) == 2) {
            generator_kib += worker_after - worker_before;
        } else {
            std::fprintf(stderr, "%s\n", status.empty() ? "a worker ended without a word" : status.c_str());
            all_ready = false;
        }
    }
    const double connect_seconds = double(now_ns() - start_ns) / 1e9;
    ProcessMemory after;
    long files_after = -1;
    if (all_ready) {
        sleep(unsigned(settings.settle_seconds));
        after = process_memory(settings.server_pid);
        files_after = open_file_count(settings.server_pid);
    }
    bool all_held = true;
    for (const Worker& worker : workers) {
        close(worker.control);
        close(worker.status);
        int status = 0;
        all_held =
            waitpid(worker.pid, &status, 0) == worker.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all_held;
    }
    if (!all_ready || !all_held) return 1;
    if (before.resident_kib < 0 || after.resident_kib < 0 || before.anonymous_kib < 0 || after.anonymous_kib < 0) {
        std::fprintf(stderr, "cannot read the server's memory\n");
        return 1;
    }
    const auto per_session = [clients](long before_kib, long after_kib) {
        return double(after_kib - before_kib) * 1024 / clients;
    };
    std::printf(
        "hold sessions %d requested %d connect_seconds %.1f settle_seconds %d server_files %ld "
        "server_rss_before_kib %ld server_rss_after_kib %ld server_anon_before_kib %ld server_anon_after_kib %ld "
        "bytes_per_session %.0f anon_bytes_per_session %.0f generator_bytes_per_session %.0f\n",
        clients, settings.clients, connect_seconds, settings.settle_seconds, files_after, before.resident_kib,
        after.resident_kib, before.anonymous_kib, after.anonymous_kib,
        per_session(before.resident_kib, after.resident_kib), per_session(before.anonymous_kib, after.anonymous_kib),
        per_session(0, generator_kib));
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
