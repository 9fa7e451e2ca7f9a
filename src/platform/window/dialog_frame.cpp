/*
 * Gives dialogs an owner, flags, modality and a size that fits contents and title. Both framing
 * functions first settle the owner through owner_of, then apply it with the flags, and only then
 * measure. frame_dialog leaves placing to Qt, while frame_dialog_window also moves its window, as
 * the last step because the place depends on the final size.
 */
#include "platform/window/dialog_frame.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/window/popup_stack.h"

namespace platform {
namespace {

// Room beside a title's text: the window manager's icon and close button, padding and borders.
constexpr int title_bar_room = 100;

QPointer<QWidget>& application_window_pointer() {
    // A QPointer turns null when its window is destroyed, so application_window() never returns a
    // dangling pointer.
    static QPointer<QWidget> window;
    return window;
}

QWidget* owner_of(QWidget& window, QWidget* owner) {
    if (owner == nullptr) owner = dialog_owner();
    // A window cannot be its own parent; this arises when the window being framed is itself the
    // active modal one or the application window.
    return owner == &window ? nullptr : owner;
}

// The window's parent becomes owner with the dialog flags; a parent change hides a shown window, which
// is shown again.
void set_owner_and_flags(QWidget& window, QWidget* owner) {
    const bool shown = window.isVisible();
    // Without an owner, or with the same one, only the flags change and the present parent stays.
    if (owner != nullptr && window.parentWidget() != owner)
        window.setParent(owner, dialog_flags());
    else
        window.setWindowFlags(dialog_flags());
    window.setWindowModality(Qt::ApplicationModal);
    if (shown) window.show();
}

int least_width(QWidget& window) {
    const int content =
        window.layout() != nullptr ? window.layout()->totalMinimumSize().width() : window.minimumWidth();
    return std::max(content, title_bar_width(window.windowTitle(), QApplication::font("QMdiSubWindowTitleBar")));
}

}  // namespace

void set_application_window(QWidget* window) { application_window_pointer() = window; }

QWidget* application_window() { return application_window_pointer().data(); }

QWidget* dialog_owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* window = application_window();
    if (window != nullptr && window->isVisible() && !window->isMinimized()) return window;
    return nullptr;
}

Qt::WindowFlags dialog_flags() {
    // CustomizeWindowHint switches off the default title bar hints, so only the buttons listed
    // here are asked for.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return popups_shown() ? flags | Qt::WindowStaysOnTopHint : flags;
}

int title_bar_width(const QString& title, const QFont& font) {
    // An untitled window asks for no title room, which leaves the width to its contents.
    if (title.isEmpty()) return 0;
    return QFontMetrics(font).horizontalAdvance(title) + title_bar_room;
}

// An owner at (100, 100) of 800 x 600 and a size of 400 x 200 give (300, 300).
QPoint centred_position(const QRect& owner_frame, const QSize& size, const QRect& available) {
    QPoint place(owner_frame.x() + (owner_frame.width() - size.width()) / 2,
                 owner_frame.y() + (owner_frame.height() - size.height()) / 2);
    if (available.isEmpty()) return place;
    // QRect::right() is the last pixel inside, hence the + 1: on an area from 0 to 1919 a window
    // 400 wide goes no further right than 1520. The max is applied last, so the left edge wins
    // when the window is wider than the area.
    place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 - size.width())));
    place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 - size.height())));
    return place;
}

void frame_dialog(QDialog& dialog, QWidget* owner) {
    set_owner_and_flags(dialog, owner_of(dialog, owner));
    // An explicit least width takes the place of the layout's own, so it covers both.
    dialog.setMinimumWidth(least_width(dialog));
    // WA_Resized marks a size that was set explicitly; it is kept unless too small, otherwise the
    // layout's preferred size is used.
    const QSize wanted = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
    dialog.resize(wanted.expandedTo(dialog.minimumSize()).expandedTo(dialog.minimumSizeHint()));
}

void fix_dialog_size(QDialog& dialog) {
    dialog.setFixedSize(dialog.size().expandedTo(dialog.sizeHint()).expandedTo(dialog.minimumSize()));
}

void frame_dialog_window(QWidget& window, QWidget* owner) {
    QWidget* const chosen = owner_of(window, owner);
    set_owner_and_flags(window, chosen);
    // Only ever raises the minimum, so a larger one set by the caller stands.
    window.setMinimumWidth(std::max(window.minimumWidth(), least_width(window)));
    if (window.width() < window.minimumWidth()) window.resize(window.minimumWidth(), window.height());
    const QScreen* screen = chosen != nullptr ? chosen->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QRect around = chosen != nullptr ? chosen->frameGeometry() : available;
    window.move(centred_position(around, window.size(), available));
}

}  // namespace platform
