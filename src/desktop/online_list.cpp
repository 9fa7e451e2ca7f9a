#include "desktop/online_list.h"

#include "plugins/trace.h"

namespace shell {

void redraw_online_list() {
    // Not built yet: the online list is neither fetched nor drawn; the call is only recorded.
    plugins::trace(QStringLiteral("001_001_2002_001"));
}

}  // namespace shell
