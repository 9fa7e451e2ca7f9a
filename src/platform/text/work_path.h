#pragma once
// The internal function a menu work path names ("@" and a number), as a shortcut or the assistant window
// opens it.
#include <QString>

#include <cstdint>

namespace platform {

// Every "@" removed, the rest as a number truncated toward zero; 0 for text that is no number or lies
// outside the integer range.
int32_t internal_function_number(QString work_path);

}  // namespace platform
