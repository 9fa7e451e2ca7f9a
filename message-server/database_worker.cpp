/*
 * Runs a thread that takes queued login checks, session ends and presence entries to the session
 * store in rounds and polls the database in between. The public calls fill the queues under mutex_
 * and wake run(), which empties them, releases the lock, hands the batch to write_batch() and
 * calls poll() when it is due. Results travel through post() to the thread of context_. After a
 * failure the store is dropped and usable_store() opens another at the next use, while session
 * ends and presence entries go back to their queues. finish() joins the thread before it touches
 * the same state itself.
 */
#include "database_worker.h"

#include "log.h"

#include <QMetaObject>

#include <algorithm>

namespace msgserver {
namespace {

// Bounds one transaction, so that a storm of logins cannot hold up the poll: of 1500 waiting
// checks, 1000 go into this round and 500 into the next.
constexpr qsizetype max_checks_per_batch = 1000;
constexpr std::chrono::seconds retry_after_failure{1};
constexpr std::chrono::seconds token_refresh_interval{60};

}  // namespace

DatabaseWorker::DatabaseWorker(const ServerSettings& settings, std::unique_ptr<SessionStore> store, QObject* context,
                               Callbacks callbacks)
    : settings_(settings),
      lifetime_{settings.token_lifetime_hours, settings.token_sliding},
      store_(std::move(store)),
      context_(context),
      callbacks_(std::move(callbacks)) {}

DatabaseWorker::~DatabaseWorker() {
    {
        // Set under the lock, or run() could test the flag just before it changes, miss the
        // notification and sleep on until the next poll.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Not joinable when start() was never called or finish() has joined already.
    if (thread_.joinable()) thread_.join();
}

void DatabaseWorker::start() {
    // All three times are due at once, so the first round polls without delay. They are set before
    // the thread exists and therefore need no lock.
    const Clock::time_point now = Clock::now();
    next_poll_ = now;
    next_lock_poll_ = now;
    next_token_refresh_ = now;
    thread_ = std::thread([this] { run(); });
}

void DatabaseWorker::check(const LoginCheck& check, Clock::time_point deadline) {
    {
        const std::lock_guard lock(mutex_);
        checks_.push_back(QueuedCheck{check, deadline});
    }
    wake_.notify_one();
}

void DatabaseWorker::end(const SessionEnd& end) {
    {
        const std::lock_guard lock(mutex_);
        ends_.push_back(end);
    }
    wake_.notify_one();
}

void DatabaseWorker::restore(const QList<PresenceEntry>& entries) {
    {
        const std::lock_guard lock(mutex_);
        restored_ << entries;
    }
    wake_.notify_one();
}

// Callers capture a copy of the callback, not the worker, so a call still queued does not depend
// on this object. It runs when the event loop of context_ gets to it.
void DatabaseWorker::post(std::function<void()> call) {
    QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

// During an outage each call tries to connect again, on the thread that calls it.
SessionStore* DatabaseWorker::usable_store() {
    if (store_) return store_.get();
    QString error;
    store_ = SessionStore::open(settings_.database, settings_.database_timeout_seconds, error);
    if (!store_) store_failed(QStringLiteral("cannot connect to the database: %1").arg(log_value(error)));
    return store_.get();
}

// The connection is dropped after any failure: a new one starts from a clean state.
void DatabaseWorker::store_failed(const QString& what) {
    // One line per outage: the flag stays set until a batch is written or a heartbeat succeeds.
    if (!failure_reported_) log_line(what);
    failure_reported_ = true;
    // Makes poll() start reachable_since_ afresh, so this server has to wait out dead_seconds
    // again before it may declare others dead.
    reachable_ = false;
    // Pointers from usable_store() dangle from here on, so callers stop using theirs after this
    // call.
    store_.reset();
}

void DatabaseWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const bool writes_waiting = !ends_.empty() || !restored_.isEmpty();
        // Without waiting writes the next poll sets the alarm; with them, the end of the retry
        // pause does if it comes sooner.
        const Clock::time_point wake_at = std::min(next_poll_, writes_waiting ? retry_ends_at_ : next_poll_);
        // Checks end the wait even during the retry pause, since their clients are waiting.
        // Session ends and presence entries have to sit the pause out.
        wake_.wait_until(lock, wake_at, [&] {
            return stopping_ || !checks_.empty() ||
                   ((!ends_.empty() || !restored_.isEmpty()) && Clock::now() >= retry_ends_at_) ||
                   Clock::now() >= next_poll_;
        });
        if (stopping_) break;
        const Clock::time_point now = Clock::now();
        QList<LoginCheck> checks;
        // Expired checks are removed without taking a place in the batch.
        while (!checks_.empty() && checks.size() < max_checks_per_batch) {
            if (checks_.front().deadline > now) checks << checks_.front().check;
            checks_.pop_front();
        }
        QList<SessionEnd> ends;
        QList<PresenceEntry> restored;
        if (now >= retry_ends_at_) {
            ends = QList<SessionEnd>(ends_.begin(), ends_.end());
            ends_.clear();
            restored.swap(restored_);
        }
        // The database work runs unlocked, so that the owner can go on queueing while a slow
        // transaction is under way.
        lock.unlock();
        if ((!checks.isEmpty() || !restored.isEmpty() || !ends.isEmpty()) && !write_batch(checks, restored, ends)) {
            const std::lock_guard relock(mutex_);
            // The failed ends go in front of those queued meanwhile, which keeps their order.
            // Checks do not come back: write_batch() has already reported them as not checked.
            ends_.insert(ends_.begin(), ends.begin(), ends.end());
            restored_ = restored + restored_;
            retry_ends_at_ = Clock::now() + retry_after_failure;
        }
        // Tested after every batch, so a steady stream of checks cannot keep the heartbeat from
        // being sent.
        if (Clock::now() >= next_poll_) poll(Clock::now());
        lock.lock();
    }
}

bool DatabaseWorker::write_batch(const QList<LoginCheck>& checks, const QList<PresenceEntry>& restored,
                                 const QList<SessionEnd>& ends) {
    QList<LoginVerdict> verdicts;
    SessionStore* store = usable_store();
    const bool written =
        store != nullptr && store->apply_batch(checks, restored, ends, settings_.server_id, lifetime_, verdicts);
    if (store != nullptr && !written)
        store_failed(QStringLiteral("cannot write to the database: %1").arg(log_value(store->last_error())));
    if (written) failure_reported_ = false;
    if (!written && !ends.isEmpty())
        log_line(QStringLiteral("%1 ended sessions are kept until the database can take them").arg(ends.size()));
    if (!checks.isEmpty()) {
        if (!written) {
            // On a failure whatever the batch filled in is discarded, and each check gets a
            // verdict carrying just its identity. With `written` false the owner can then turn to
            // those clients at once instead of letting them time out.
            verdicts.clear();
            for (const LoginCheck& check : checks)
                verdicts.append(LoginVerdict{check.ticket, check.account, check.connection_id});
        }
        post([callback = callbacks_.verdicts, verdicts, written] { callback(verdicts, written); });
    }
    return written;
}

void DatabaseWorker::poll(Clock::time_point now) {
    // Moved on before anything can fail: the early returns below would otherwise leave the poll
    // due and make run() spin.
    next_poll_ = now + std::chrono::milliseconds(settings_.poll_milliseconds);
    SessionStore* store = usable_store();
    if (store == nullptr) return;
    const bool refresh_tokens = now >= next_token_refresh_;
    bool forgotten = false;
    if (!store->heartbeat(settings_.server_id, settings_.listen_address, refresh_tokens, forgotten)) {
        store_failed(QStringLiteral("cannot beat the heartbeat: %1").arg(log_value(store->last_error())));
        return;
    }
    if (forgotten) {
        log_line(
            QStringLiteral("another server took this one as stopped and closed its presence rows; "
                           "putting its connections back on line"));
        post([callback = callbacks_.forgotten] { callback(); });
    }
    // The first heartbeat after a failure, or after the start, begins a new stretch of
    // reachability; later ones leave its beginning alone.
    if (!reachable_) reachable_since_ = now;
    reachable_ = true;
    failure_reported_ = false;
    if (refresh_tokens) {
        next_token_refresh_ = now;
        int purged = 0;
        if (!store->purge(lifetime_, purged)) {
            store_failed(QStringLiteral("cannot delete expired tokens: %1").arg(log_value(store->last_error())));
            return;
        }
        if (purged > 0) log_line(QStringLiteral("deleted %1 expired session tokens").arg(purged));
    }

    // A login elsewhere stays in view for a few polls; the ones already handed on are remembered as long.
    const int window_seconds = std::max(10, 3 * settings_.poll_milliseconds / 1000);
    QList<LoginElsewhere> logins;
    if (!store->logins_elsewhere(settings_.server_id, window_seconds, logins)) {
        store_failed(
            QStringLiteral("cannot read the logins of the other servers: %1").arg(log_value(store->last_error())));
        return;
    }
    // Ids are kept for twice the window, 20 s for a window of 10. One forgotten while its login is
    // still in view would be handed on again.
    std::erase_if(logins_seen_,
                  [&](const auto& seen) { return now - seen.second > 2 * std::chrono::seconds(window_seconds); });
    QList<LoginElsewhere> fresh;
    for (const LoginElsewhere& login : logins)
        if (logins_seen_.emplace(login.login_event, now).second) fresh << login;
    if (!fresh.isEmpty()) post([callback = callbacks_.logins_elsewhere, fresh] { callback(fresh); });

    if (now >= next_lock_poll_) {
        next_lock_poll_ = now + std::chrono::seconds(settings_.lock_poll_seconds);
        QStringList locked;
        if (!store->locked_accounts(locked)) {
            store_failed(QStringLiteral("cannot read the locked accounts: %1").arg(log_value(store->last_error())));
            return;
        }
        if (!locked.isEmpty()) post([callback = callbacks_.locked_accounts, locked] { callback(locked); });
    }

    // Only a server that reached the database all along may declare others dead: after an outage the
    // others need their chance to beat again.
    if (now - reachable_since_ < std::chrono::seconds(settings_.dead_seconds)) return;
    QStringList dead;
    int repaired = 0;
    if (!store->close_dead_servers(settings_.server_id, settings_.dead_seconds, dead, repaired)) {
        store_failed(
            QStringLiteral("cannot close the rows of stopped servers: %1").arg(log_value(store->last_error())));
        return;
    }
    for (const QString& server : dead)
        log_line(QStringLiteral("server %1 stopped beating; closed its presence rows").arg(log_value(server)));
    if (!dead.isEmpty()) log_line(QStringLiteral("closed %1 presence rows of stopped servers").arg(repaired));
}

bool DatabaseWorker::finish(std::chrono::milliseconds wait, int& unwritten) {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // The thread is gone: the rest runs here, on the caller's thread.
    const QList<SessionEnd> ends(ends_.begin(), ends_.end());
    ends_.clear();
    const Clock::time_point give_up = Clock::now() + wait;
    bool written = ends.isEmpty();
    while (!written) {
        written = write_batch({}, {}, ends);
        // At least one attempt is made, whatever `wait` is. No pause begins that would last to the
        // limit: with a wait of 10 s, an attempt that fails at 9.2 s is the last.
        if (written || Clock::now() + retry_after_failure >= give_up) break;
        std::this_thread::sleep_for(retry_after_failure);
    }
    unwritten = written ? 0 : int(ends.size());
    SessionStore* store = usable_store();
    // The server leaves the registry only once its session ends are written; otherwise it stays
    // registered and the result is false.
    return written && store != nullptr && store->unregister_server(settings_.server_id);
}

}  // namespace msgserver
