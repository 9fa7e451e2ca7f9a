/*
 * Treats the status bar up to the right edge of part 0 as a link: moving chooses the cursor, a
 * left release calls on_online_button. Both handlers compare x alone with part_width(0), so they
 * agree on where the link ends.
 */
#include "layout/status_bar_pointer.h"

#include "desktop/online_users.h"
#include "platform/units/status_bar.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"

namespace shell {
namespace {

platform::StatusBar* status_bar() { return units().状态条1; }

}  // namespace

void on_status_bar_pointer_moved(QPoint position) {
    plugins::trace(QStringLiteral("001_001_2001_041"));
    platform::StatusBar* bar = status_bar();
    if (bar == nullptr) return;
    bar->setCursor(position.x() < bar->part_width(0) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void on_status_bar_released(Qt::MouseButton button, QPoint position) {
    if (button != Qt::LeftButton) return;
    const QString code = QStringLiteral("001_001_2001_049");
    plugins::trace(code);
    platform::StatusBar* bar = status_bar();
    // With part 0 at 100 pixels, x = 99 is still on the link and x = 100 is not.
    if (bar == nullptr || position.x() >= bar->part_width(0)) return;
    on_online_button();
    plugins::trace(code);
}

}  // namespace shell
