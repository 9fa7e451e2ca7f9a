/*
 * Checks the integer window handles and the Win32-style calls that work on Qt widgets through
 * them. A handle is obtained from window_handle and turned back into a widget by platform::widget;
 * the calls for parents, rectangles and visibility take only the number. They answer 0 for a
 * handle that names no living widget, but 0 is also a normal result for some, such as the parent
 * of a top-level window or the earlier state of a hidden one.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "orvanta_sdk.h"
#include "platform/window/window_procedure.h"
#include "platform/window/window_registry.h"

using platform::window_handle;

TEST(WindowHandles, OneLastingHandlePerWidget) {
    QWidget first;
    QWidget second;
    const int32_t handle = window_handle(&first);
    EXPECT_GT(handle, 0);
    EXPECT_EQ(window_handle(&first), handle);
    EXPECT_NE(window_handle(&second), handle);
    EXPECT_EQ(platform::widget(handle), &first);
    // Null and 0 stand for each other in both directions.
    EXPECT_EQ(window_handle(nullptr), 0);
    EXPECT_EQ(platform::widget(0), nullptr);
    EXPECT_EQ(IsWindow(handle), 1);
    EXPECT_EQ(IsWindow(0), 0);
}

TEST(WindowHandles, DeadWindowIsRefusedAndItsHandleNeverReused) {
    auto doomed = std::make_unique<QWidget>();
    doomed->show();
    const int32_t handle = window_handle(doomed.get());
    // Destroys the widget while its handle is still held, as a caller that kept the number would
    // find it.
    doomed.reset();

    EXPECT_EQ(IsWindow(handle), 0);
    EXPECT_EQ(platform::widget(handle), nullptr);
    EXPECT_EQ(platform::window_events(handle), nullptr);
    EXPECT_EQ(SendMessageA(handle, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(ShowWindow(handle, SW_SHOW), 0);
    EXPECT_EQ(IsWindowVisible(handle), 0);
    EXPECT_EQ(GetParent(handle), 0);
    RECT rect{};
    EXPECT_EQ(GetWindowRect(handle, &rect), 0);
    EXPECT_EQ(SetWindowLongA(handle, GWL_WNDPROC, reinterpret_cast<intptr_t>(&platform::default_window_procedure)), 0);

    QWidget next;
    // Handles keep growing, so an old number cannot come to mean a new widget, even one allocated
    // at the same address.
    EXPECT_GT(window_handle(&next), handle);
}

TEST(WindowParent, ReparentingKeepsLeftTopAndVisibility) {
    QWidget first_parent;
    QWidget second_parent;
    auto* child = new QWidget(&first_parent);
    child->setGeometry(12, 34, 50, 20);
    first_parent.show();
    second_parent.show();
    const int32_t child_handle = window_handle(child);

    // SetParent returns the previous parent's handle. Qt hides a widget when its parent changes,
    // so a visible child has to be shown again, and its position within the parent has to be kept.
    EXPECT_EQ(SetParent(child_handle, window_handle(&second_parent)), window_handle(&first_parent));
    EXPECT_EQ(child->parentWidget(), &second_parent);
    EXPECT_EQ(child->pos(), QPoint(12, 34));
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(GetParent(child_handle), window_handle(&second_parent));

    child->hide();
    EXPECT_EQ(SetParent(child_handle, window_handle(&first_parent)), window_handle(&second_parent));
    // The other half of the rule: a child that was hidden must not be shown by the move.
    EXPECT_TRUE(child->isHidden());
}

TEST(WindowParent, TopLevelIsZeroAndCyclesAreRefused) {
    QWidget parent;
    auto* child = new QWidget(&parent);
    auto* grandchild = new QWidget(child);
    const int32_t parent_handle = window_handle(&parent);
    const int32_t child_handle = window_handle(child);

    EXPECT_EQ(GetParent(parent_handle), 0);
    // The new parent is a descendant of the window itself, which would close a loop. The 0 here
    // means refused, so the parent is checked again below.
    EXPECT_EQ(SetParent(parent_handle, window_handle(grandchild)), 0);
    EXPECT_EQ(SetParent(child_handle, child_handle), 0);
    EXPECT_EQ(SetParent(child_handle, 999999), 0);
    EXPECT_EQ(child->parentWidget(), &parent);

    // Parent 0 turns the child into a top-level window. The result is the old parent's handle, not
    // 0, so this call succeeded.
    EXPECT_EQ(SetParent(child_handle, 0), parent_handle);
    EXPECT_TRUE(child->isWindow());
    EXPECT_EQ(GetParent(child_handle), 0);
    // It no longer has a parent to delete it; its own child goes with it.
    delete child;
}

TEST(WindowRect, ScreenAndClientCoordinates) {
    QWidget window;
    window.setGeometry(100, 50, 300, 200);
    auto* child = new QWidget(&window);
    child->setGeometry(10, 20, 40, 30);
    window.show();
    // Read after showing, because the window system may place the window somewhere other than
    // requested.
    const QPoint origin = window.geometry().topLeft();
    const int32_t child_handle = window_handle(child);

    RECT rect{};
    ASSERT_EQ(GetWindowRect(child_handle, &rect), 1);
    EXPECT_EQ(rect.left, origin.x() + 10);
    EXPECT_EQ(rect.top, origin.y() + 20);
    // RECT's right and bottom lie one past the last pixel, so the difference is the full width,
    // unlike QRect's inclusive right().
    EXPECT_EQ(rect.right - rect.left, 40);
    EXPECT_EQ(rect.bottom - rect.top, 30);

    ASSERT_EQ(GetClientRect(child_handle, &rect), 1);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 40);
    EXPECT_EQ(rect.bottom, 30);

    // The child starts at (10, 20) in the window, so the point (15, 27) becomes (5, 7) inside it.
    POINT point{origin.x() + 15, origin.y() + 27};
    ASSERT_EQ(ScreenToClient(child_handle, &point), 1);
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 7);
    EXPECT_EQ(GetWindowRect(child_handle, nullptr), 0);
}

TEST(WindowState, ShowCommandsAndVisibility) {
    QWidget window;
    auto* child = new QWidget(&window);
    const int32_t window_handle_ = window_handle(&window);
    const int32_t child_handle = window_handle(child);

    // ShowWindow returns whether the window was visible before the call, not whether the call
    // worked: 0 here, 1 for the next command.
    EXPECT_EQ(ShowWindow(window_handle_, SW_SHOW), 0);
    EXPECT_EQ(IsWindowVisible(window_handle_), 1);
    // The child was never shown by itself; it appears together with its parent.
    EXPECT_EQ(IsWindowVisible(child_handle), 1);

    EXPECT_EQ(ShowWindow(window_handle_, SW_SHOWMAXIMIZED), 1);
    EXPECT_TRUE(window.isMaximized());
    ShowWindow(window_handle_, SW_RESTORE);
    EXPECT_FALSE(window.isMaximized());
    ShowWindow(window_handle_, SW_MINIMIZE);
    EXPECT_TRUE(window.isMinimized());
    ShowWindow(window_handle_, SW_SHOWNORMAL);
    EXPECT_FALSE(window.isMinimized());

    EXPECT_EQ(ShowWindow(child_handle, SW_HIDE), 1);
    EXPECT_EQ(IsWindowVisible(child_handle), 0);
    // The 0 confirms that the child was hidden just before; it becomes visible again because its
    // parent still is.
    EXPECT_EQ(ShowWindow(child_handle, SW_SHOWNA), 0);
    EXPECT_EQ(IsWindowVisible(child_handle), 1);

    // A shown child of a hidden window is not visible.
    ShowWindow(window_handle_, SW_HIDE);
    EXPECT_EQ(IsWindowVisible(child_handle), 0);
}
