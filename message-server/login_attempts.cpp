/*
 * Works out how long a login check has to wait, from counts kept per account and per address.
 * reserve_check() counts the account and books the next turn of both; refused() counts the
 * address, and accepted() clears the account.
 */
#include "login_attempts.h"

#include <algorithm>

namespace msgserver {

std::chrono::milliseconds LoginAttempts::delay_after(int count, int free) const {
    const int over = count - free;
    if (over <= 0) return std::chrono::milliseconds(0);
    // 0.5 s, 1 s, 2 s, ... ; the shift stops growing long before it could overflow.
    const std::chrono::milliseconds grown(int64_t(500) << std::min(over - 1, 20));
    return std::min(grown, limits_.max_delay);
}

std::chrono::milliseconds LoginAttempts::reserve_check(const QString& address, const QString& account,
                                                       Clock::time_point now) {
    forget_old(now);
    Bucket& of_address = by_address_[address];
    Bucket& of_account = by_account_[account];
    // The later of both turns holds. The delays below are added to this turn, not to `now`, so
    // simultaneous checks line up one behind the other.
    const Clock::time_point turn = std::max({now, of_address.next_turn, of_account.next_turn});
    ++of_account.count;
    of_account.last = now;
    if (const auto delay = delay_after(of_account.count, limits_.free_per_account); delay.count() > 0)
        of_account.next_turn = turn + delay;
    if (const auto delay = delay_after(of_address.count, limits_.free_per_address); delay.count() > 0)
        of_address.next_turn = turn + delay;
    return std::chrono::ceil<std::chrono::milliseconds>(turn - now);
}

void LoginAttempts::refused(const QString& address, Clock::time_point now) {
    Bucket& bucket = by_address_[address];
    ++bucket.count;
    bucket.last = now;
}

void LoginAttempts::accepted(const QString& account) { by_account_.remove(account); }

void LoginAttempts::forget_old(Clock::time_point now) {
    if (now - last_cleanup_ < std::chrono::seconds(10)) return;
    last_cleanup_ = now;
    // A bucket whose next turn is still ahead stays, however old its last check is.
    for (QHash<QString, Bucket>* table : {&by_address_, &by_account_})
        for (auto it = table->begin(); it != table->end();)
            it = now - it->last >= limits_.forget_after && it->next_turn <= now ? table->erase(it) : std::next(it);
}

}  // namespace msgserver
