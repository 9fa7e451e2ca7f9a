// A plug-in for the version check tests without a version export.
#include <orvanta_sdk.h>

ORVANTA_PLUGIN_EXPORT int32_t fixture_answer(void) { return 42; }
