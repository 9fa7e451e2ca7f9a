#pragma once
#include <QString>

namespace shell {

// The minimum plug-in versions handed to the version check: one "file,version,至少" line per DLL,
// lines separated by CR LF, no trailing line break.
QString minimum_plugin_versions();

}  // namespace shell
