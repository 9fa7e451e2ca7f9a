#include "desktop/refresh.h"

#include "plugins/trace.h"

namespace shell {

void run_refresh() {
    // The desktop has no panels to reload yet; the refresh only records that it ran.
    plugins::trace(QStringLiteral("001_001_2001_056"));
}

}  // namespace shell
