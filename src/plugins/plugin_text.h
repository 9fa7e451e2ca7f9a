#pragma once
// Text results of plug-in calls: GBK owned by the plug-in and valid only until its next call, so they
// are copied at once.
#include <QString>

#include "platform/text/gbk.h"

namespace shell::plugins {

// The copied text; "" for a null result.
inline QString copied_text(const char* result) { return result == nullptr ? QString() : platform::from_gbk(result); }

}  // namespace shell::plugins
