// SetParent and GetParent over the widget tree.
#include "orvanta_sdk.h"
#include "platform/window/window_registry.h"

int32_t SetParent(int32_t child, int32_t new_parent) {
    QWidget* moved = platform::widget(child);
    if (moved == nullptr) return 0;
    QWidget* parent = nullptr;
    if (new_parent != 0) {
        parent = platform::widget(new_parent);
        if (parent == nullptr || parent == moved || moved->isAncestorOf(parent)) return 0;
    }
    const int32_t previous = platform::window_handle(moved->parentWidget());
    // Left and top keep their values, now relative to the new parent (the screen for 0).
    const QPoint position = moved->pos();
    const bool hidden = moved->isHidden();
    const Qt::WindowFlags flags = moved->windowFlags() & ~Qt::WindowType_Mask;
    moved->setParent(parent, flags | (parent != nullptr ? Qt::Widget : Qt::Window));
    moved->move(position);
    // Changing the parent hides a widget; one that was shown stays shown.
    if (!hidden) moved->show();
    return previous;
}

int32_t GetParent(int32_t window) {
    const QWidget* child = platform::widget(window);
    if (child == nullptr) return 0;
    return platform::window_handle(child->parentWidget());
}
