/*
 * Parses the number as a double and checks its range before the cast, because casting an
 * out-of-range double to int32_t is undefined.
 */
#include "platform/text/work_path.h"

#include <limits>

namespace platform {

int32_t internal_function_number(QString work_path) {
    bool ok = false;
    const double value = work_path.remove(QLatin1Char('@')).trimmed().toDouble(&ok);
    // The limits are one wider because the cast truncates: 2147483647.9 passes and gives
    // 2147483647.
    const bool in_range = value > double(std::numeric_limits<int32_t>::min()) - 1 &&
                          value < double(std::numeric_limits<int32_t>::max()) + 1;
    return ok && in_range ? int32_t(value) : 0;
}

}  // namespace platform
