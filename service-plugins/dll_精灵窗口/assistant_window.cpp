#include "assistant_window.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/units/list_view.h"
#include "platform/window/window_events.h"
#include "platform/window/window_registry.h"
#include "shortcut_list.h"

namespace {

// What the Shell's callback label does with the first parameter of the notification.
constexpr int shell_exit = 1;
constexpr int shell_logout = 2;
constexpr int shell_stop_refresh = 3;
constexpr int shell_restart_refresh = 4;
constexpr int shell_reload_shortcuts = 5;

// Notifications the Shell sends this window's label.
constexpr int reload_notification = 5;
constexpr int close_notification = 19;

constexpr int window_width = 180;
constexpr int window_height = 280;
constexpr int screen_margin = 24;

}  // namespace

AssistantWindow::AssistantWindow(int32_t shell_callback_label, int32_t connection, QString employee, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint),
      shell_callback_label_(shell_callback_label),
      connection_(connection),
      employee_(std::move(employee)) {
    setObjectName(QStringLiteral("窗口_精灵"));
    setWindowTitle(QStringLiteral("精灵"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);

    shortcuts_ = new platform::ListView(QStringLiteral("超级列表框_精灵快捷方式"), this);
    shortcuts_->set_view(platform::ListView::View::small_icons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(shortcuts_);

    callback_label_ = new QLabel(this);
    callback_label_->setObjectName(QStringLiteral("标签_精灵回调"));
    callback_label_->hide();
    const int32_t label = platform::window_handle(callback_label_);
    connect(platform::window_events(label), &platform::WindowEvents::notified, this, &AssistantWindow::notified);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("菜单_精灵"));
    add_command(QStringLiteral("刷新快捷方式"), shell_reload_shortcuts);
    add_command(QStringLiteral("暂停刷新"), shell_stop_refresh);
    add_command(QStringLiteral("恢复刷新"), shell_restart_refresh);
    menu_->addSeparator();
    add_command(QStringLiteral("注销"), shell_logout);
    add_command(QStringLiteral("退出"), shell_exit);

    resize(window_width, window_height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - window_width - screen_margin, area.top() + screen_margin);
    }
}

int32_t AssistantWindow::callback_label_handle() const { return platform::window_handle(callback_label_); }

bool AssistantWindow::reload_shortcuts() {
    return fill_shortcut_list(connection_, platform::window_handle(shortcuts_), employee_);
}

// Also reached from the list, whose views leave the event to their parents.
void AssistantWindow::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

void AssistantWindow::add_command(const QString& text, int command) {
    connect(menu_->addAction(text), &QAction::triggered, this,
            [this, command] { SendMessageA(shell_callback_label_, ORVANTA_WM_NOTIFY, command, 0); });
}

void AssistantWindow::notified(int first, int /*second*/) {
    if (first == reload_notification) reload_shortcuts();
    else if (first == close_notification) close();
}
