#pragma once
// Logins that keep failing slow down. Every check of an account counts as it is asked for (so that
// many connections guessing at once gain nothing) until one is accepted; refused logins count against
// their address. Past its free attempts, an account's or address's checks run one at a time, each
// waiting twice as long after the one before as the previous did, from half a second up to
// `max_delay`. A quiet `forget_after` clears the count.
#include <QHash>
#include <QString>

#include <chrono>

namespace msgserver {

struct LoginAttemptLimits {
    int free_per_account = 3;
    int free_per_address = 30;  // an office behind one address shares it
    std::chrono::milliseconds max_delay{30'000};
    std::chrono::milliseconds forget_after{15 * 60'000};
};

class LoginAttempts {
public:
    using Clock = std::chrono::steady_clock;

    explicit LoginAttempts(const LoginAttemptLimits& limits) : limits_(limits) {}

    // Counts a check from `address` for `account`; says how long it must wait before it runs.
    std::chrono::milliseconds reserve_check(const QString& address, const QString& account, Clock::time_point now);
    void refused(const QString& address, Clock::time_point now);
    void accepted(const QString& account);

private:
    struct Bucket {
        int count = 0;
        Clock::time_point last;       // of the last check
        Clock::time_point next_turn;  // when the next check may run
    };
    std::chrono::milliseconds delay_after(int count, int free) const;
    void forget_old(Clock::time_point now);

    LoginAttemptLimits limits_;
    QHash<QString, Bucket> by_address_;
    QHash<QString, Bucket> by_account_;
    Clock::time_point last_cleanup_;
};

}  // namespace msgserver
