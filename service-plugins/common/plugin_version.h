#pragma once
// The version text of a service plug-in, exported as orvanta_plugin_version(); the version check of
// dll_公共接口.dll reads it. Use once per plug-in, at file scope:
//     ORVANTA_PLUGIN_VERSION("2.0.00.06.1127")
#include <orvanta_sdk.h>

#define ORVANTA_PLUGIN_VERSION(version_text) \
    ORVANTA_PLUGIN_EXPORT const char* orvanta_plugin_version(void) { return version_text; }
