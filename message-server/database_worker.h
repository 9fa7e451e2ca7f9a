#pragma once
// The message server's database work, on a thread of its own so that a slow or hung database never
// stalls the connections: login checks and session ends are queued, and every round takes all that
// waits into one transaction (one commit for a whole storm of logins). Besides, on every poll it beats
// the server's heartbeat, looks for logins on the other servers and for locked accounts, closes the
// rows of servers that died and deletes expired tokens. Results go back to the owner's thread.
#include "server_settings.h"
#include "session_store.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace msgserver {

class DatabaseWorker {
public:
    using Clock = std::chrono::steady_clock;

    // Called on the thread of `context`.
    struct Callbacks {
        // Verdicts in the order of their checks; `checked` false: the database could not be asked.
        std::function<void(const QList<LoginVerdict>& verdicts, bool checked)> verdicts;
        std::function<void(const QList<LoginElsewhere>& logins)> logins_elsewhere;
        std::function<void(const QStringList& accounts)> locked_accounts;
        // Another server took this one as stopped and closed its presence rows.
        std::function<void()> forgotten;
    };

    // Works with `store` (already open) once started.
    DatabaseWorker(const ServerSettings& settings, std::unique_ptr<SessionStore> store, QObject* context,
                   Callbacks callbacks);
    // Stops the thread; what is still queued is not written (call finish() for that).
    ~DatabaseWorker();
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    void start();
    // A check not begun by `deadline` is dropped unanswered (its client is gone by then).
    void check(const LoginCheck& check, Clock::time_point deadline);
    void end(const SessionEnd& end);
    // Puts held connections back in presence (after the server was forgotten).
    void restore(const QList<PresenceEntry>& entries);
    // Stops the thread, then writes the queued session ends, trying until `wait` has passed, and takes
    // the server out of the registry. `unwritten`: session ends that could not be written.
    bool finish(std::chrono::milliseconds wait, int& unwritten);

private:
    struct QueuedCheck {
        LoginCheck check;
        Clock::time_point deadline;
    };

    void run();
    // A store to work with, reopened after a failure; nullptr while the database cannot be reached.
    SessionStore* usable_store();
    void store_failed(const QString& what);
    bool write_batch(const QList<LoginCheck>& checks, const QList<PresenceEntry>& restored,
                     const QList<SessionEnd>& ends);
    void poll(Clock::time_point now);
    void post(std::function<void()> call);

    const ServerSettings settings_;
    const TokenLifetime lifetime_;
    std::unique_ptr<SessionStore> store_;
    QObject* const context_;
    const Callbacks callbacks_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<QueuedCheck> checks_;  // guarded by mutex_
    std::deque<SessionEnd> ends_;     // guarded by mutex_
    QList<PresenceEntry> restored_;   // guarded by mutex_
    bool stopping_ = false;           // guarded by mutex_
    std::thread thread_;

    // Worker thread only.
    Clock::time_point retry_ends_at_;
    Clock::time_point next_poll_;
    Clock::time_point next_lock_poll_;
    Clock::time_point next_token_refresh_;
    Clock::time_point reachable_since_;  // the database answered every poll since
    bool reachable_ = false;
    bool failure_reported_ = false;
    std::map<int64_t, Clock::time_point> logins_seen_;  // other servers' login events already handed on
};

}  // namespace msgserver
