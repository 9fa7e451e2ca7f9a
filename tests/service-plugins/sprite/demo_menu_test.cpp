// Every "@" entry of the demo menu, run through dll_精灵.dll as the Shell runs it for an administrator,
// opens a window of its own: none answers that it is not installed or cannot be opened.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "account_procedures.h"
#include "platform/system/login_session_token.h"
#include "sprite_test_support.h"

namespace sprite_tests {
namespace {

struct OpenedWindow {
    QString title;
    QStringList texts;
};

// Closes the first modal window that appears and keeps its title and label texts.
class FirstWindowCloser {
public:
    // run() blocks while a modal window is open, but timers still fire in that window's event
    // loop, so a poll every 20 ms can close it from within. The title and texts are copied before
    // closing, because the labels may not outlive the window. Only the first window is handled.
    FirstWindowCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr || opened_) return;
            opened_ = OpenedWindow{window->windowTitle(), {}};
            for (const QLabel* label : window->findChildren<QLabel*>()) opened_->texts << label->text();
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        });
        timer_.start(20);
    }
    const std::optional<OpenedWindow>& opened() const { return opened_; }

private:
    QTimer timer_;
    // Empty until a window has been seen, which keeps "nothing opened" apart from a window without
    // title or labels.
    std::optional<OpenedWindow> opened_;
};

class DemoMenu : public SpriteTest {};

TEST_F(DemoMenu, EveryInternalFunctionEntryOpensItsWindow) {
    const int32_t application = database.connect_as_application();
    ASSERT_GT(application, 0);
    // A real login is made because the functions work on behalf of a login session; the token it
    // returns is set for the whole process before any of them runs.
    const accounts::LoginAnswer login =
        accounts::log_in(application, QStringLiteral("1026"), QStringLiteral("demo1026"), QStringLiteral("10.0.0.9"));
    ASSERT_EQ(login.outcome, accounts::LoginOutcome::accepted);
    platform::set_login_session_token(login.token);
    start_session(QStringLiteral("1026"));

    // Builds one string of number=name pairs in menu order: a path "@1133" named 密码修改 becomes
    // "1133=密码修改". Entries with a non-empty `最新刷新接口` are left out.
    const QStringList entries =
        database
            .single(QStringLiteral("select group_concat(concat(substring(`工作路径`, 2), '=', `名称`) order by id "
                                   "separator '|') from sys_menu where `工作路径` like '@%' and `最新刷新接口` = ''"))
            .split(QLatin1Char('|'));
    // Without a lower bound the loop could pass after checking next to nothing.
    ASSERT_GE(entries.size(), 25);
    for (const QString& entry : entries) {
        const QString number = entry.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first "=", so a name that itself contains one stays whole.
        const QString name = entry.section(QLatin1Char('='), 1);
        // A new closer for each entry, so a window seen for an earlier entry cannot count for this
        // one.
        FirstWindowCloser closer;
        run(number.toLatin1().constData(), QStringLiteral("1026"));
        ASSERT_TRUE(closer.opened().has_value()) << qPrintable(name) << " opened no window";
        const QString texts = closer.opened()->texts.join(QLatin1Char(' '));
        for (const char* refusal : {"尚未安装", "没有安装", "无法读取", "没有“"})
            EXPECT_FALSE(texts.contains(QString::fromUtf8(refusal)))
                << qPrintable(name) << " answered: " << qPrintable(texts);
        // A bare message box titled 提示 does not count as the entry's own window, whatever its text
        // says.
        EXPECT_NE(closer.opened()->title, QStringLiteral("提示")) << qPrintable(name) << ": " << qPrintable(texts);
    }
    // The token outlives this test unless it is cleared, and later tests in the process would run
    // with it.
    platform::set_login_session_token({});
    orv_mysql_close(application);
}

}  // namespace
}  // namespace sprite_tests
