#include "desktop/other_login_clock.h"

#include "orvanta_sdk.h"
#include "platform/units/timer.h"
#include "platform/window/message_box.h"
#include "plugins/trace.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {

void on_other_login_clock_tick() {
    plugins::trace(QStringLiteral("001_001_2001_060"));
    // Each key must be down (or pressed since the last query); the three answers multiplied would
    // overflow a 32-bit product, so each is tested on its own.
    const bool chord = GetAsyncKeyState('K') != 0 && GetAsyncKeyState('P') != 0 && GetAsyncKeyState('V') != 0;
    if (!chord) return;
    platform::message_box(main_window(), QStringLiteral("另一登入ip客户地址：") + session().other_login_address,
                          QStringLiteral("信息："), platform::MessageIcon::information, platform::MessageButtons::ok);
}

void connect_other_login_clock() {
    if (auto* clock = units().时钟1)
        QObject::connect(clock, &platform::Timer::tick, clock, [] { on_other_login_clock_tick(); });
}

}  // namespace shell
