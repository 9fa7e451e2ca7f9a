/*
 * Converts by shifting bytes: value 255 gives pure red and 65280 pure green; alpha and the top
 * byte are dropped.
 */
#include "platform/units/colour.h"

namespace platform {

QColor colour_from_value(int32_t value) {
    const uint32_t bits = uint32_t(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

int32_t colour_value(const QColor& colour) {
    return int32_t(uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16);
}

}  // namespace platform
