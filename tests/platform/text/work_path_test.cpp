/*
 * Runs a table of strings through the parser of internal function numbers: each '@' is dropped
 * before parsing, a fraction is cut off, and text or a value outside the int32_t range gives 0.
 */
#include <gtest/gtest.h>

#include "platform/text/work_path.h"

TEST(WorkPath, TheInternalFunctionNumberIgnoresEveryAtAndTruncatesTowardZero) {
    const struct {
        const char* path;
        int32_t number;
    } cases[] = {
        {"@1127", 1127},    {"@@1007", 1007},    {"@ 12 ", 12},
        {"@12.9", 12},      {"@-3.7", -3},       {"1@2", 12},
        {"@", 0},           {"@abc", 0},         {"@2147483647", 2147483647},
        {"@2147483648", 0}, {"@-2147483649", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::internal_function_number(QString::fromUtf8(c.path)), c.number) << c.path;
}
