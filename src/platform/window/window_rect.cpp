// GetWindowRect, GetClientRect and ScreenToClient. Rectangles end one past their last pixel.
#include "orvanta_sdk.h"
#include "platform/window/window_registry.h"

namespace {

void store(const QRect& area, RECT* rect) {
    rect->left = area.x();
    rect->top = area.y();
    rect->right = area.x() + area.width();
    rect->bottom = area.y() + area.height();
}

}  // namespace

int32_t GetWindowRect(int32_t window, RECT* rect) {
    const QWidget* shown = platform::widget(window);
    if (shown == nullptr || rect == nullptr) return 0;
    // A top-level window includes its frame; a child window is its own area on the screen.
    store(shown->isWindow() ? shown->frameGeometry() : QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()), rect);
    return 1;
}

int32_t GetClientRect(int32_t window, RECT* rect) {
    const QWidget* shown = platform::widget(window);
    if (shown == nullptr || rect == nullptr) return 0;
    store(shown->rect(), rect);
    return 1;
}

int32_t ScreenToClient(int32_t window, POINT* point) {
    const QWidget* shown = platform::widget(window);
    if (shown == nullptr || point == nullptr) return 0;
    const QPoint client = shown->mapFromGlobal(QPoint(point->x, point->y));
    point->x = client.x();
    point->y = client.y();
    return 1;
}
