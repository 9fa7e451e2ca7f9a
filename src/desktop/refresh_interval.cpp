/*
 * Turns the text of the refresh setting into a timer interval, with 0 for unusable text.
 */
#include "desktop/refresh_interval.h"

#include <limits>

namespace shell {

int32_t refresh_interval_from_setting(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Written as !(value >= 0) so that NaN is refused too; "12.9" passes and gives 12.
    if (!ok || !(value >= 0) || value >= double(std::numeric_limits<int32_t>::max())) return 0;
    return int32_t(value);
}

}  // namespace shell
