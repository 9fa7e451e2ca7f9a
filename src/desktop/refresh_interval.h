#pragma once
#include <QString>

#include <cstdint>

namespace shell {

// The refresh interval that xtsz.主界面刷新时间 holds: the number truncated toward zero; 0 (the timer
// stays stopped) for a text that is not a number, a negative number or one beyond the timer's range.
int32_t refresh_interval_from_setting(const QString& text);

}  // namespace shell
