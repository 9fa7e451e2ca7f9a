#include "platform/window/popup_stack.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/window/dialog_frame.h"

namespace platform {
namespace {

constexpr int popup_gap = 8;
// The frame the window manager puts around a popup before it has been shown and the real one is known.
const QMargins assumed_frame(4, 24, 4, 4);

// A utility window of a fixed size, which asks the window manager for neither a minimise nor a
// maximise button (some, such as openbox, draw them anyway).
Qt::WindowFlags popup_flags() {
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::WindowStaysOnTopHint;
}

std::function<QList<QRect>()>& keep_clear_frames() {
    static std::function<QList<QRect>()> frames;
    return frames;
}

QList<QPointer<QWidget>>& shown_popups() {
    static QList<QPointer<QWidget>> popups;
    return popups;
}

QMargins frame_margins(const QWidget& window) {
    if (!window.isVisible()) return assumed_frame;
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    // Until the window manager has framed it, the frame reads as none.
    if (frame == inside) return assumed_frame;
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// What popups stay clear of: the program's tool windows shown now (such as the assistant) and what the
// program named.
QList<QRect> kept_clear() {
    QList<QRect> frames = keep_clear_frames() ? keep_clear_frames()() : QList<QRect>();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Tool && !shown_popups().contains(window))
            frames << window->frameGeometry();
    }
    return frames;
}

void restack();

// What the popups' places follow: the frames kept clear and each popup's frame.
struct PlacementInputs {
    QList<QRect> kept_clear;
    QList<QMargins> popup_frames;
    bool operator==(const PlacementInputs&) const = default;
};

PlacementInputs placement_inputs();

// While popups are shown, watches the application's top-level windows: the others move down when one
// popup is hidden or closed, and all are placed again when the application window or one of its tool
// windows (such as the assistant) appears, moves or changes size, so that they stay clear of it.
// A window manager frames a window, and places a tool window such as the assistant, some time after it
// is shown, and a frame that grows sends the widget no event: so while popups are shown the inputs are
// also looked at a few times a second, and the popups placed again when they changed.
class PopupWatch : public QObject {
public:
    explicit PopupWatch(QObject* parent) : QObject(parent) {
        settle_timer_.setInterval(settle_check_ms);
        connect(&settle_timer_, &QTimer::timeout, this, [this] {
            if (placement_inputs() != placed_with_) restack_soon();
        });
    }

    // Called by every restack with the inputs it placed the popups for.
    void placed(const PlacementInputs& inputs, bool popups_left) {
        placed_with_ = inputs;
        if (!popups_left)
            settle_timer_.stop();
        else if (!settle_timer_.isActive())
            settle_timer_.start();
    }

    void restack_soon() {
        if (restack_pending_) return;
        restack_pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                restack_pending_ = false;
                restack();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Hide && type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow()) return false;
        if (shown_popups().contains(window)) {
            if (type == QEvent::Hide) {
                shown_popups().removeAll(window);
                restack_soon();
            }
        } else if (window == application_window() || window->windowType() == Qt::Tool) {
            restack_soon();
        }
        return false;
    }

private:
    static constexpr int settle_check_ms = 250;
    bool restack_pending_ = false;
    QTimer settle_timer_;
    PlacementInputs placed_with_;
};

PopupWatch* popup_watch() {
    static QPointer<PopupWatch> watch;
    if (watch.isNull()) watch = new PopupWatch(QCoreApplication::instance());
    return watch;
}

PlacementInputs placement_inputs() {
    PlacementInputs inputs{kept_clear(), {}};
    for (const QPointer<QWidget>& popup : shown_popups())
        if (!popup.isNull()) inputs.popup_frames << frame_margins(*popup);
    return inputs;
}

void restack() {
    QList<QPointer<QWidget>>& popups = shown_popups();
    popups.removeIf([](const QPointer<QWidget>& popup) { return popup.isNull(); });
    if (popups.isEmpty()) {
        QCoreApplication::instance()->removeEventFilter(popup_watch());
        popup_watch()->placed({}, false);
        return;
    }
    const QWidget* anchor = application_window();
    const QScreen* screen = anchor != nullptr ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const PlacementInputs inputs = placement_inputs();
    QList<QSize> sizes;
    for (qsizetype i = 0; i < popups.size(); ++i) sizes << popups.at(i)->size().grownBy(inputs.popup_frames.at(i));
    const QRect area = popup_area(screen->availableGeometry(), inputs.kept_clear, popup_gap);
    const QList<QPoint> places = stacked_positions(area, sizes, popup_gap);
    for (qsizetype i = 0; i < popups.size(); ++i) popups.at(i)->move(places.at(i));
    popup_watch()->placed(inputs, true);
}

}  // namespace

QRect popup_area(const QRect& available, const QList<QRect>& keep_clear, int gap) {
    QRect area = available;
    const QPoint centre = available.center();
    for (const QRect& kept : keep_clear) {
        if (!kept.intersects(available) || kept.right() <= centre.x()) continue;
        if (kept.top() > centre.y())
            area.setBottom(std::min(area.bottom(), kept.top() - gap - 1));
        else
            area.setTop(std::max(area.top(), kept.bottom() + gap + 1));
    }
    return area.height() > 0 ? area : available;
}

QList<QPoint> stacked_positions(const QRect& area, const QList<QSize>& sizes, int gap) {
    QList<QPoint> places;
    int column_right = area.right() + 1 - gap;
    int column_width = 0;
    int bottom = area.bottom() + 1 - gap;
    for (const QSize& size : sizes) {
        // A full column goes on at the left of the previous one; a column holds at least one popup.
        if (bottom - size.height() < area.top() && column_width > 0) {
            column_right -= column_width + gap;
            column_width = 0;
            bottom = area.bottom() + 1 - gap;
        }
        places << QPoint(std::max(area.left(), column_right - size.width()),
                         std::max(area.top(), bottom - size.height()));
        bottom -= size.height() + gap;
        column_width = std::max(column_width, size.width());
    }
    return places;
}

bool popups_shown() {
    return std::any_of(shown_popups().cbegin(), shown_popups().cend(),
                       [](const QPointer<QWidget>& popup) { return !popup.isNull() && popup->isVisible(); });
}

void set_popup_keep_clear(std::function<QList<QRect>()> frames) { keep_clear_frames() = std::move(frames); }

void show_popup(QWidget* popup) {
    if (popup == nullptr) return;
    // Kept above the other windows: a window manager puts a window that does not take the focus below
    // the active one, where a maximised main window would hide it.
    popup->setParent(nullptr, popup_flags());
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    if (!popup->testAttribute(Qt::WA_Resized)) popup->adjustSize();
    popup->setFixedSize(popup->size());
    QCoreApplication::instance()->installEventFilter(popup_watch());
    QList<QPointer<QWidget>>& popups = shown_popups();
    if (!popups.contains(popup)) popups << popup;
    restack();
    popup->show();
    popup->raise();
    // Once shown, the real frame is known.
    popup_watch()->restack_soon();
}

}  // namespace platform
