#include "assistant_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "assistant_geometry.h"
#include "assistant_placement.h"
#include "common/skin_plugin.h"
#include "menu_entry.h"
#include "platform/files/files.h"
#include "platform/files/user_files.h"
#include "platform/text/work_path.h"
#include "platform/units/image_list.h"
#include "platform/units/list_view.h"
#include "platform/window/window_events.h"
#include "platform/window/window_registry.h"
#include "shortcut_list.h"

namespace {

// What the Shell's callback label does with the first parameter of the notification.
constexpr int shell_exit = ORVANTA_SHELL_EXIT;
constexpr int shell_logout = ORVANTA_SHELL_LOGOUT;
constexpr int shell_stop_refresh = ORVANTA_SHELL_STOP_REFRESH;
constexpr int shell_restart_refresh = ORVANTA_SHELL_RESTART_REFRESH;
constexpr int shell_reload_shortcuts = ORVANTA_SHELL_RELOAD_SHORTCUTS;

// Notifications the Shell sends this window's label.
constexpr int reload_notification = ORVANTA_ASSISTANT_RELOAD_SHORTCUTS;
constexpr int close_notification = ORVANTA_ASSISTANT_PROGRAM_ENDS;

constexpr int layout_margin = 2;
// Room above and below a caption in a line of the empty list.
constexpr int line_padding = 4;

}  // namespace

AssistantWindow::AssistantWindow(int32_t shell_callback_label, int32_t connection, QString employee, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      shell_callback_label_(shell_callback_label),
      connection_(connection),
      employee_(std::move(employee)) {
    setObjectName(QStringLiteral("窗口_精灵"));
    setWindowTitle(QStringLiteral("精灵"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window manager keeps a tool window above its owner when it learns the owner as the tool
    // window is created, which needs the owner's native window: the Shell starts this window before it
    // shows its main window for the first time. This one is created here, so that it can declare
    // itself a toolbar (then a utility window) too: some window managers keep minimise and maximise
    // buttons on a utility window whatever the window asks for, none on a toolbar.
    if (owner != nullptr) {
        owner->winId();
        owner->installEventFilter(this);
    }
    winId();
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);

    // One caption per line beside its small picture, as wide as the captions need.
    shortcuts_ = new platform::ListView(QStringLiteral("超级列表框_精灵快捷方式"), this);
    shortcuts_->set_small_images(
        platform::ImageList::from_bytes(platform::read_file(skin_file("外部接口_界面色_取树型框小图片图片组"))));
    shortcuts_->set_view(platform::ListView::View::report);
    if (auto* lines = qobject_cast<QTreeView*>(shortcuts_->current_view())) {
        lines->setHeaderHidden(true);
        lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(shortcuts_, &platform::ListView::double_clicked, this,
            [this](platform::ListView*, int row) { open_shortcut(row); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(layout_margin, layout_margin, layout_margin, layout_margin);
    layout->addWidget(shortcuts_);

    callback_label_ = new QLabel(this);
    callback_label_->setObjectName(QStringLiteral("标签_精灵回调"));
    callback_label_->hide();
    const int32_t label = platform::window_handle(callback_label_);
    connect(platform::window_events(label), &platform::WindowEvents::notified, this, &AssistantWindow::notified);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("菜单_精灵"));
    add_command(QStringLiteral("刷新快捷方式"), shell_reload_shortcuts);
    pause_refresh_ = add_command(QStringLiteral("暂停刷新"), shell_stop_refresh);
    resume_refresh_ = add_command(QStringLiteral("恢复刷新"), shell_restart_refresh);
    menu_->addSeparator();
    add_command(QStringLiteral("注销"), shell_logout);
    add_command(QStringLiteral("退出"), shell_exit);
    show_refresh_state();

    geometry_ = new AssistantGeometry(this, owner, platform::file_to_write(QStringLiteral("sys_qe.ini")), employee_);
    fit_to_content();
}

int32_t AssistantWindow::callback_label_handle() const { return platform::window_handle(callback_label_); }

bool AssistantWindow::reload_shortcuts() {
    const bool read = fill_shortcut_list(connection_, platform::window_handle(shortcuts_), employee_);
    fit_to_content();
    return read;
}

// The window manager links a tool window to its owner when it maps the tool window, and only while the
// owner is mapped: each time the owner appears (at the end of the Shell's start, back from the tray)
// this window is mapped afresh, so that it stays above the owner.
bool AssistantWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Show && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) return;
            hide();
            show();
        });
    return false;
}

// Also reached from the list, whose views leave the event to their parents.
void AssistantWindow::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

QAction* AssistantWindow::add_command(const QString& text, int command) {
    QAction* action = menu_->addAction(text);
    connect(action, &QAction::triggered, this, [this, command] { command_shell(command); });
    return action;
}

void AssistantWindow::command_shell(int command) {
    SendMessageA(shell_callback_label_, ORVANTA_WM_NOTIFY, command, 0);
    if (command == shell_stop_refresh) refreshing_ = false;
    if (command == shell_restart_refresh) refreshing_ = true;
    show_refresh_state();
}

// Of pausing and resuming the refresh only the one that changes something is offered.
void AssistantWindow::show_refresh_state() {
    pause_refresh_->setEnabled(refreshing_);
    resume_refresh_->setEnabled(!refreshing_);
}

void AssistantWindow::notified(int first, int /*second*/) {
    if (first == reload_notification)
        reload_shortcuts();
    else if (first == close_notification)
        close();
}

// As the Shell opens a shortcut: an internal function runs with the refresh stopped (unless the
// employee paused it, then it stays paused) and this window hidden; a path goes to the desktop.
void AssistantWindow::open_shortcut(int row) {
    if (!shortcuts_->has_row(row)) return;
    const std::optional<QString> work_path = menu_entry_work_path(connection_, shortcuts_->item_value(row));
    if (!work_path) return;
    if (!names_internal_function(*work_path)) {
        open_work_path(*work_path);
        return;
    }
    const bool stop_refresh = refreshing_;
    if (stop_refresh) SendMessageA(shell_callback_label_, ORVANTA_WM_NOTIFY, shell_stop_refresh, 0);
    hide();
    const QPointer<AssistantWindow> alive(this);
    run_internal_function(connection_, platform::internal_function_number(*work_path), employee_);
    if (alive.isNull()) return;  // closed by the Shell meanwhile
    show();
    if (stop_refresh) SendMessageA(shell_callback_label_, ORVANTA_WM_NOTIFY, shell_restart_refresh, 0);
}

void AssistantWindow::fit_to_content() {
    QAbstractItemView* view = shortcuts_->current_view();
    ListMeasures measures;
    measures.rows = shortcuts_->count();
    measures.caption_width = measures.rows > 0 ? view->sizeHintForColumn(0) : 0;
    const int picture_height = shortcuts_->small_images().picture_size().height();
    measures.row_height =
        measures.rows > 0 ? view->sizeHintForRow(0) : std::max(fontMetrics().height(), picture_height) + line_padding;
    measures.frame = view->frameWidth();
    measures.scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const QSize list = fitted_list_size(measures);
    geometry_->set_content_size(list + QSize(2 * layout_margin, 2 * layout_margin));
}
