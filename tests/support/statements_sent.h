#pragma once
// How many statements a connection sent, from the server's own counter of the session (Questions).
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <cstdint>

namespace test_support {

class StatementsSent {
public:
    explicit StatementsSent(int32_t connection) : connection_(connection) { restart(); }

    // Counts from here.
    void restart() { start_ = questions(); }

    // The statements sent since the last restart, not counting the reads of the counter; counts on from
    // here.
    int64_t take() {
        const int64_t now = questions();
        const int64_t sent = now - start_ - 1;
        start_ = now;
        return sent;
    }

private:
    int64_t questions() const {
        int64_t value = -1;
        if (orv_mysql_execute(connection_, "show session status like 'Questions'") != 1) {
            ADD_FAILURE() << "cannot read the statement counter: " << orv_mysql_error(connection_);
            return value;
        }
        const int32_t rows = orv_mysql_take_result(connection_);
        const char* text = nullptr;
        if (rows > 0 && orv_mysql_read_text(rows, "Value", &text) == 1 && text != nullptr) value = std::atoll(text);
        if (rows > 0) orv_mysql_free(rows);
        if (value < 0) ADD_FAILURE() << "no statement counter";
        return value;
    }

    int32_t connection_;
    int64_t start_ = 0;
};

}  // namespace test_support
