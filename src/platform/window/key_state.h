#pragma once
// Which keys are held down. GetAsyncKeyState answers from the key events the application receives:
// letters 'A'-'Z', digits '0'-'9', VK_SHIFT, VK_CONTROL and VK_MENU (Alt). Bit 0x8000 of the answer is
// set while the key is down, bit 1 when it went down since the previous query of that key. Keys are
// released when the application loses the focus.
#include <QCoreApplication>

namespace platform {

// Starts tracking (once; later calls change nothing). GetAsyncKeyState starts it on its first call
// too, so keys held before that are seen only from their next press.
void track_keys(QCoreApplication& application);

}  // namespace platform
