/*
 * Checks how window messages and widget closes travel through a window's replaceable procedure.
 * SendMessageA and QWidget::close both reach the installed procedure first; Guard may stop a close
 * there or hand the message to the procedure it replaced, and the default one raises the
 * notification or closes the widget. Guard keeps its state in static members shared by the tests,
 * so a test has to install it before relying on that state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QWidget>

#include <vector>

#include "orvanta_sdk.h"
#include "platform/window/window_events.h"
#include "platform/window/window_procedure.h"
#include "platform/window/window_registry.h"

using platform::window_handle;

namespace {

// A close guard as a window procedure: swallows WM_CLOSE unless allowed, passes the rest on.
struct Guard {
    // Static because a WNDPROC is a plain function pointer and carries no object. One guarded
    // window at a time can therefore use this state.
    static inline WNDPROC previous = nullptr;
    static inline bool close_allowed = false;
    static inline std::vector<uint32_t> seen;

    static intptr_t procedure(int32_t window, uint32_t message, intptr_t wparam, intptr_t lparam) {
        seen.push_back(message);
        // Returning here keeps the default procedure from seeing the close, so the widget stays
        // visible.
        if (message == WM_CLOSE && !close_allowed) return 0;
        return CallWindowProcA(previous, window, message, wparam, lparam);
    }

    static void install(int32_t window) {
        // SetWindowLongA answers the procedure it replaces, which is where passed-on messages go.
        // Install once per window: a second call would store Guard::procedure as its own
        // predecessor, and passing a message on would call it again without end.
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<intptr_t>(&Guard::procedure)));
        close_allowed = false;
        seen.clear();
    }
};

}  // namespace

TEST(WindowProcedure, NotifyMessageRaisesTheWindowsNotification) {
    QWidget label;
    const int32_t handle = window_handle(&label);
    QSignalSpy spy(platform::window_events(handle), &platform::WindowEvents::notified);

    EXPECT_EQ(SendMessageA(handle, ORVANTA_WM_NOTIFY, 5, 21), 0);
    // A message number without a meaning here answers 0 too, but must add no notification to the
    // spy.
    EXPECT_EQ(SendMessageA(handle, 12345, 7, 8), 0);

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 5);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 21);
}

TEST(WindowProcedure, CloseMessageClosesThroughTheDefaultProcedure) {
    // On the heap, because WA_DeleteOnClose makes Qt delete the widget itself.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const int32_t handle = window_handle(window);

    SendMessageA(handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(window->isVisible());
    // No event loop runs in the test, so the deferred deletion is delivered by hand; only then
    // does the handle stop naming a window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(IsWindow(handle), 0);
}

TEST(WindowProcedure, InstalledProcedureGuardsTheUsersClose) {
    QWidget window;
    window.show();
    const int32_t handle = window_handle(&window);
    Guard::install(handle);
    ASSERT_EQ(Guard::previous, &platform::default_window_procedure);

    // Both a close of the widget and a WM_CLOSE message are refused while the guard holds.
    EXPECT_FALSE(window.close());
    SendMessageA(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Guard::seen, (std::vector<uint32_t>{WM_CLOSE, WM_CLOSE}));

    // Other messages pass on to the previous procedure.
    QSignalSpy spy(platform::window_events(handle), &platform::WindowEvents::notified);
    SendMessageA(handle, ORVANTA_WM_NOTIFY, 3, 0);
    EXPECT_EQ(spy.count(), 1);

    Guard::close_allowed = true;
    // The fourth message seen: two refused closes, one notification and this close.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // The close event went through the procedure once, not again from the default procedure.
    EXPECT_EQ(Guard::seen.size(), 4u);
}

TEST(WindowProcedure, RestoringThePreviousProcedureRemovesTheGuard) {
    QWidget window;
    window.show();
    const int32_t handle = window_handle(&window);
    Guard::install(handle);

    EXPECT_EQ(SetWindowLongA(handle, GWL_WNDPROC, reinterpret_cast<intptr_t>(Guard::previous)),
              reinterpret_cast<intptr_t>(&Guard::procedure));
    // close_allowed is still false, so a guard left in place would refuse this close.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(Guard::seen.empty());
}

TEST(WindowProcedure, BadInstallationsAreRefused) {
    QWidget window;
    const int32_t handle = window_handle(&window);
    // An index other than GWL_WNDPROC and a null procedure both answer 0 and change nothing.
    EXPECT_EQ(SetWindowLongA(handle, -21, reinterpret_cast<intptr_t>(&Guard::procedure)), 0);
    EXPECT_EQ(SetWindowLongA(handle, GWL_WNDPROC, 0), 0);
    EXPECT_EQ(CallWindowProcA(nullptr, handle, WM_CLOSE, 0, 0), 0);
    // The default procedure is still in place.
    EXPECT_EQ(SetWindowLongA(handle, GWL_WNDPROC, reinterpret_cast<intptr_t>(&platform::default_window_procedure)),
              reinterpret_cast<intptr_t>(&platform::default_window_procedure));
}
