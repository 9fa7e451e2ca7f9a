// A plug-in for the version check tests that states its version.
#include "common/plugin_version.h"

ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")
