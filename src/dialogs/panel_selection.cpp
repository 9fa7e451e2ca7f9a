/*
 * Lets the user choose which panels the desktop shows. The settings button creates the window,
 * which is filled from session().panel_slots, and waits in a local event loop until the window is
 * destroyed. OK writes the check marks back to the panels, saves the list, arranges the area and
 * refreshes the placed panels. Line n of the list stands for slot n throughout, so the slots must
 * keep their order while the window is open.
 */
#include <QBuffer>
#include <QEventLoop>
#include <QPointer>

#include "desktop/modal_bracket.h"
#include "desktop/module_panel.h"
#include "desktop/module_panels.h"
#include "dialogs/commands.h"
#include "layout/main_window_layout.h"
#include "orvanta_sdk.h"
#include "platform/files/files.h"
#include "platform/units/check_list_box.h"
#include "platform/units/colour.h"
#include "platform/units/image_button.h"
#include "platform/units/image_list.h"
#include "platform/units/window.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"
#include "platform/window/window_registry.h"
#include "plugins/startup_plugins.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace shell {
namespace {

// Encodes one picture of the list as PNG, since the image buttons take bytes. A null picture gives
// an empty array.
QByteArray picture_bytes(const platform::ImageList& pictures, int index) {
    const QImage picture = pictures.picture(index);
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Finds the list by object name, so this name must stay equal to the one given in
// create_panel_selection_window.
platform::CheckListBox* lines_of(platform::Window* window) {
    return window->findChild<platform::CheckListBox*>(QStringLiteral("选择列表框1"));
}

// The window's created notification: guarded against closing while it is filled.
void on_selection_window_created(platform::Window* window, platform::CheckListBox* lines, platform::ImageButton* ok) {
    const int32_t handle = platform::window_handle(window);
    install_close_guard(handle);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, platform::colour_from_value(plugins::skin_colour("外部接口_界面色_取背景颜色")));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    const platform::ImageList buttons = platform::ImageList::from_bytes(
        platform::read_file(plugins::skin_file_path("外部接口_界面色_取超级按钮图片组")));
    // Pictures 18, 19 and 20 of the skin's button list are the normal, hover and third picture of
    // the OK button.
    ok->set_normal_picture(picture_bytes(buttons, 18));
    ok->set_hover_picture(picture_bytes(buttons, 19));
    ok->set_third_picture(picture_bytes(buttons, 20));
    for (int i = 1; i <= session().panel_slots.size(); ++i) {
        const auto& panel = session().panel_slots.at(i - 1);
        // The line's value is the 1-based panel number: slot 0 is added with value 1.
        const int line = lines->add_line(panel->title(), i);
        // The check mark follows what is on screen now, taken from the shape box's window and not
        // from the panel's own visible value.
        if (IsWindowVisible(panel->shape_box_window_handle()) != 0) lines->set_checked(line, true);
    }
    allow_close(handle);
}

}  // namespace

platform::Window* create_panel_selection_window() {
    auto* window = new platform::Window(QStringLiteral("选择窗口"), main_window());
    // Named after the command that opens it.
    window->setWindowTitle(QStringLiteral("界面设置"));
    window->resize(320, 208);
    // Closing destroys the window, and that is what ends the event loop in
    // on_interface_settings_button. Without this attribute the loop would go on after the close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* lines = new platform::CheckListBox(QStringLiteral("选择列表框1"), window);
    lines->setGeometry(8, 8, 298, 167);
    auto* ok = new platform::ImageButton(QStringLiteral("按钮_确定"), window);
    ok->setGeometry(226, 180, 80, 20);
    ok->set_caption(QStringLiteral("确定"));
    QObject::connect(ok, &platform::ImageButton::clicked, window, [window] {
        // A refused selection leaves the window open for another try.
        if (confirm_panel_selection(window)) window->close();
    });
    on_selection_window_created(window, lines, ok);
    return window;
}

bool confirm_panel_selection(platform::Window* window) {
    platform::CheckListBox* lines = lines_of(window);
    bool any = false;
    for (int line = 0; line < lines->line_count(); ++line) any = any || lines->is_checked(line);
    // A list without lines is refused in the same way as one with nothing checked.
    if (!any) {
        platform::message_box(window, QStringLiteral("至少需要选中一个"), QString(), platform::MessageIcon::none,
                              platform::MessageButtons::ok);
        return false;
    }
    // Line i - 1 stands for panel i.
    for (int i = 1; i <= lines->line_count() && i <= session().panel_slots.size(); ++i) {
        const auto& panel = session().panel_slots.at(i - 1);
        const bool checked = lines->is_checked(i - 1);
        ShowWindow(panel->shape_box_window_handle(), checked ? SW_SHOW : SW_HIDE);
        panel->set_visible(checked ? 1 : 0);
    }
    save_panel_list();
    arrange_panel_area();
    // Copied after the arrangement, because a desktop refresh during the loop would clear and
    // refill session().panel_windows.
    const auto placed = session().panel_windows;
    for (const auto& panel : placed) panel->refresh();
    return true;
}

void on_interface_settings_button() {
    const int32_t main = platform::window_handle(main_window());
    hide_assistant_window();
    install_close_guard(main);
    // The window deletes itself, so a QPointer is used: it turns null when that happens.
    QPointer<platform::Window> window = create_panel_selection_window();
    platform::frame_dialog_window(*window, main_window());
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    // A quit that comes before exec() has no effect, so the loop is entered only while the window
    // still exists; otherwise it would never end.
    if (window) loop.exec();
    allow_close(main);
    show_assistant_window();
}

}  // namespace shell
