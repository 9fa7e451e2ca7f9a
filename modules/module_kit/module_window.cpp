/*
 * Sizes, colours and frames a module's dialog so that it fits the screen of its owner.
 */
#include "module_kit/module_window.h"

#include <QDialog>
#include <QScreen>

#include "common/skin_plugin.h"
#include "platform/window/dialog_frame.h"

namespace module_kit {

QSize fitted_size(const QSize& wanted, const QSize& least, const QRect& available) {
    if (available.isEmpty()) return wanted.expandedTo(least);
    // The lower bound is applied last and therefore wins. On a free area of 800x600 the limit is
    // 784x552, so a wanted 900x520 becomes 784x520; with a least width of 820 it becomes 820x520.
    return wanted.boundedTo(available.size() - frame_allowance).expandedTo(least);
}

void dress_dialog(QDialog& dialog, const QSize& wanted, QWidget* owner) {
    apply_skin_colours(&dialog);
    dialog.resize(wanted);
    platform::frame_dialog(dialog, owner);
    // Framing gave the dialog its owner; it opens on the owner's screen.
    const QWidget* placed = dialog.parentWidget() != nullptr ? dialog.parentWidget() : &dialog;
    const QScreen* screen = placed->screen();
    // Covers both a minimum set on the dialog and the one its layout asks for.
    const QSize least = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
    dialog.resize(fitted_size(dialog.size(), least, screen != nullptr ? screen->availableGeometry() : QRect()));
}

}  // namespace module_kit
