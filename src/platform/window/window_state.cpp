// ShowWindow, IsWindow and IsWindowVisible.
#include "orvanta_sdk.h"
#include "platform/window/window_registry.h"

namespace {

// Sets the attribute only around this one show() and puts the earlier value back, so a later plain
// show() behaves as it did before.
void show_without_activating(QWidget* window) {
    const bool before = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, before);
}

}  // namespace

// Answers whether the window was visible before the command, not whether the command worked:
// showing a hidden window gives 0, hiding a visible one gives 1. An unknown handle also gives 0,
// and an unknown command changes nothing.
int32_t ShowWindow(int32_t window, int32_t command) {
    QWidget* shown = platform::widget(window);
    if (shown == nullptr) return 0;
    const bool was_visible = shown->isVisible();
    // Minimised and maximised are states of top-level windows; a child window is only shown.
    const bool top_level = shown->isWindow();
    switch (command) {
    case SW_HIDE:
        shown->hide();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        if (top_level)
            shown->showNormal();
        else
            shown->show();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        // Nothing happens to a child window here, while the maximise command still shows it.
        if (top_level) shown->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        if (top_level)
            shown->showMaximized();
        else
            shown->show();
        break;
    case SW_SHOW:
        shown->show();
        break;
    case SW_SHOWNA:
        show_without_activating(shown);
        break;
    default:
        break;
    }
    return was_visible ? 1 : 0;
}

int32_t IsWindow(int32_t window) { return platform::widget(window) != nullptr ? 1 : 0; }

int32_t IsWindowVisible(int32_t window) {
    const QWidget* shown = platform::widget(window);
    // Also 0 for a child that was shown itself but has a hidden ancestor.
    return shown != nullptr && shown->isVisible() ? 1 : 0;
}
