#include "module_kit/module_window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"

namespace module_kit {
namespace {
// A window manager's frame and title bar around a window.
constexpr int frame_width = 16;
constexpr int frame_height = 48;
}  // namespace

QSize bounded_size(const QSize& wanted, const QRect& available) {
    if (available.isEmpty()) return wanted;
    return {std::min(wanted.width(), available.width() - frame_width),
            std::min(wanted.height(), available.height() - frame_height)};
}

void dress_dialog(QDialog& dialog, const QSize& wanted) {
    const QWidget* owner = platform::dialog_owner();
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    dialog.resize(bounded_size(wanted, screen != nullptr ? screen->availableGeometry() : QRect()));
    platform::frame_dialog(dialog);
    apply_skin_colours(&dialog);
}

}  // namespace module_kit
