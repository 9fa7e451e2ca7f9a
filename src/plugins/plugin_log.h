#pragma once
// The log category "orvanta.plugins": why a plug-in call found nothing to call and why a module got no
// desktop panel (a file that cannot be loaded, a missing export, a refused version text).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(plugin_log)
