#pragma once
// Colours as the database, the skin and the plug-ins store them: red + 256 × green + 65536 × blue.
#include <QColor>

#include <cstdint>

namespace platform {

QColor colour_from_value(int32_t value);
int32_t colour_value(const QColor& colour);

}  // namespace platform
