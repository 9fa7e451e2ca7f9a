// dll_关于.dll: the about box of the main window.
#include <orvanta_sdk.h>

#include "about_dialog.h"
#include "common/plugin_version.h"
#include "platform/text/gbk.h"

namespace {
constexpr char version[] = "2.0.00.06.1127";
}

ORVANTA_PLUGIN_VERSION(version)

// Shows the box modally with the product title; answers 1 when it is closed. The connection and the
// last argument carry nothing the box shows.
ORVANTA_PLUGIN_EXPORT int32_t 外部接口_关于(int32_t, const char* title, int32_t) {
    AboutDialog dialog(platform::from_gbk(title), QString::fromLatin1(version));
    dialog.exec();
    return 1;
}
