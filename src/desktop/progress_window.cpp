/*
 * Shows a small frameless window with a step text and a bar while the program starts.
 * load_progress_window builds it and sizes the bar from the employee's stored panel list,
 * progress_step advances it, and destroy_progress_window deletes it. All of them reach the window
 * through one guarded pointer, which turns null on deletion, so later steps only leave a trace.
 */
#include "desktop/progress_window.h"

#include <QCloseEvent>
#include <QPointer>

#include "db/statements.h"
#include "platform/units/bar.h"
#include "platform/units/colour.h"
#include "platform/units/shape_box.h"
#include "platform/units/transparent_label.h"
#include "platform/units/window.h"
#include "plugins/common_interface.h"
#include "plugins/startup_plugins.h"
#include "plugins/trace.h"
#include "session/session.h"

namespace shell {
namespace {

// QPointer clears itself when the window is deleted by whatever route, so callers test it rather
// than keep a pointer of their own.
QPointer<platform::Window>& loaded() {
    static QPointer<platform::Window> window;
    return window;
}

// The user cannot close the progress window; only the start-up destroys it.
class CloseRefusal : public QObject {
protected:
    // Returning true stops the close event before the window sees it. Deleting the window sends no
    // close event and is therefore not held up.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
        plugins::trace(QStringLiteral("001_001_2003_001"));
        event->ignore();
        return true;
    }
};

platform::TransparentLabel* step_label() {
    return loaded() ? loaded()->findChild<platform::TransparentLabel*>(QStringLiteral("透明标签1")) : nullptr;
}

platform::Bar* progress_bar() {
    return loaded() ? loaded()->findChild<platform::Bar*>(QStringLiteral("多功能条_当前进度")) : nullptr;
}

// Needs the session's connection and employee number, since the bar's range depends on a database
// value.
void on_created(platform::Window* window, platform::ShapeBox* frame, platform::Bar* bar) {
    const QString code = QStringLiteral("001_001_2003_002");
    plugins::trace(code);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, platform::colour_from_value(plugins::skin_colour("外部接口_界面色_取背景颜色")));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    frame->set_background_colour(platform::colour_from_value(plugins::skin_colour("外部接口_界面色_取背景颜色")));
    plugins::trace(code);
    const QString panel_list =
        plugins::single_value(session().connection_handle, db::statements::gxsz_quoted_by_employee(employee_number()),
                              QStringLiteral("界面外形框位置"));
    bar->set_maximum(progress_maximum(panel_list));
    bar->set_value(0);
}

}  // namespace

// Eight fixed steps plus one for each visible panel: "|-1|301|[303]|" gives 10. Empty pieces and
// bracketed, hidden panels add nothing.
int progress_maximum(const QString& panel_list) {
    int maximum = 8;
    for (const QString& element : panel_list.split(QLatin1Char('|')))
        if (!element.isEmpty() && !element.startsWith(QLatin1Char('['))) ++maximum;
    return maximum;
}

void load_progress_window() {
    auto* window = new platform::Window(QStringLiteral("进度窗口"));
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setGeometry(50, 50, 300, 51);
    auto* frame = new platform::ShapeBox(QStringLiteral("外形框1"), window);
    frame->setGeometry(0, 0, 300, 51);
    auto* label = new platform::TransparentLabel(QStringLiteral("透明标签1"), window);
    label->setGeometry(4, 13, 336, 16);
    label->setText(QStringLiteral("正在初始化……"));
    auto* bar = new platform::Bar(QStringLiteral("多功能条_当前进度"), platform::Bar::Kind::progress, window);
    bar->setGeometry(1, 37, 298, 14);
    // Static, because installEventFilter does not take ownership and the filter must live as long
    // as the window.
    static CloseRefusal refusal;
    window->installEventFilter(&refusal);
    loaded() = window;
    // Runs before show(), so the window first appears with its colours and the bar's range already
    // set.
    on_created(window, frame, bar);
    window->show();
}

void progress_step(const QString& text, int /*source*/) {
    plugins::trace(QStringLiteral("001_001_2002_016"));
    if (!loaded()) return;
    // repaint() draws at once instead of waiting for the event loop, so the new text is visible
    // even if the start-up work that follows blocks.
    loaded()->repaint();
    step_label()->setText(text);
    loaded()->repaint();
    platform::Bar* bar = progress_bar();
    bar->set_value(bar->value() + 1);
}

// Deleting is harmless when no window is loaded, as the pointer is then null.
void destroy_progress_window() { delete loaded().data(); }

platform::Window* progress_window() { return loaded(); }

}  // namespace shell
