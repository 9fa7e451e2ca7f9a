/*
 * Keeps at most one tray icon at a time, a child of the main window, and brings that window to the
 * front on a click or double click. The icon is held in a QPointer, which turns null when the
 * window deletes its child, so a later install can create a new one.
 */
#include "layout/tray_icon.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>

#include "session/main_window_units.h"

namespace shell {
namespace {

QPointer<QSystemTrayIcon>& tray_icon() {
    static QPointer<QSystemTrayIcon> icon;
    return icon;
}

}  // namespace

void install_tray_icon() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) install_tray_icon_anyway();
}

void install_tray_icon_anyway() {
    platform::Window* window = main_window();
    if (window == nullptr || tray_icon() != nullptr) return;
    QIcon picture = window->windowIcon();
    // A window without an icon of its own gets a standard one, so the tray entry has a picture.
    if (picture.isNull()) picture = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    auto* icon = new QSystemTrayIcon(picture, window);
    icon->setToolTip(window->windowTitle());
    QObject::connect(icon, &QSystemTrayIcon::activated, icon, [](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) bring_main_window_to_front();
    });
    tray_icon() = icon;
    icon->show();
}

bool tray_icon_shown() { return tray_icon() != nullptr && tray_icon()->isVisible(); }

}  // namespace shell
