/*
 * Holds the table of built-in colour schemes, one row per skin folder.
 */
#include "theme.h"

namespace skin_assets {

const std::vector<Theme>& themes() {
    // Built on the first call and kept until exit; values follow Theme's field order.
    static const std::vector<Theme> all = {
        {QStringLiteral("style/1"), QColor(199, 234, 251), QColor(0, 137, 207), QColor(217, 232, 255),
         QColor(171, 223, 254), QColor(0, 88, 150), QColor(240, 165, 50)},
        {QStringLiteral("style/2"), QColor(214, 240, 214), QColor(46, 139, 87), QColor(226, 245, 226),
         QColor(188, 232, 188), QColor(24, 96, 58), QColor(232, 150, 60)},
    };
    return all;
}

}  // namespace skin_assets
