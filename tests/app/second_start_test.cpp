#include "app/second_start.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "session/main_window_design.h"

namespace {

class SecondStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
    }
    void TearDown() override {
        shell::set_main_window(nullptr);
        window.reset();
    }

    QTemporaryDir runtime;
    std::unique_ptr<platform::Window> window;
};

TEST_F(SecondStartTest, NoRunningShellAnswersNothing) { EXPECT_FALSE(shell::bring_running_instance_to_front()); }

TEST_F(SecondStartTest, ASecondStartBringsTheRunningWindowBackToTheFront) {
    ASSERT_TRUE(shell::listen_for_second_start());
    // Each way a running Shell's window can be out of sight: minimised, and hidden to the tray.
    const struct {
        const char* name;
        void (*put_away)(platform::Window&);
    } cases[] = {
        {"minimised", [](platform::Window& w) { w.showMinimized(); }},
        {"hidden", [](platform::Window& w) { w.hide(); }},
    };
    for (const auto& c : cases) {
        window->show();
        c.put_away(*window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized() || !window->isVisible(); }, 2000)) << c.name;
        EXPECT_TRUE(shell::bring_running_instance_to_front()) << c.name;
        // Active as the window system sees it (the offscreen platform keeps the widget's own flag
        // from before the hide).
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window->isVisible() && !window->isMinimized() &&
                       QGuiApplication::focusWindow() == window->windowHandle();
            },
            3000))
            << c.name;
    }
    // The socket is the user's alone.
    const QFileInfo socket(runtime.filePath(QStringLiteral("orvanta-shell.socket")));
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

}  // namespace
