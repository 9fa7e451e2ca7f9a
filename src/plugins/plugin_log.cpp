/*
 * Defines the category once; logging rules can filter it by name.
 */
#include "plugins/plugin_log.h"

Q_LOGGING_CATEGORY(plugin_log, "orvanta.plugins")
