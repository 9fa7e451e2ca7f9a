/*
 * Places and sizes a window while telling the program's own changes from the employee's. A change
 * made here sets settling_ and starts the settle timer, and moves and resizes seen by the event
 * filter restart it. When it runs out, geometry_settled either takes the geometry as the program's
 * baseline or, if it differs from that baseline, as the employee's choice, which is then stored.
 * set_content_size drives the start: its first call tries the remembered place, and later ones
 * only refit what the employee has not chosen.
 */
#include "assistant_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include "assistant_placement.h"

namespace {

// Quiet time after which a move or resize counts as finished: the place is kept then, not at every
// step of a drag.
constexpr int settle_milliseconds = 400;
// Quiet time after the owner moved, changed size or appeared before the window follows it.
constexpr int follow_milliseconds = 150;

QList<QRect> available_areas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
}

// What the window manager's frame adds around the client area of `widget`; none before it is framed.
QMargins frame_margins(const QWidget* widget) {
    // Example: a client area starting at x 108 in a frame starting at x 100 has a left margin of
    // 8.
    const QRect frame = widget->frameGeometry();
    const QRect client = widget->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

// remembered_ is read through the members settings_file_ and employee_, which must stay declared
// before it: the parameters have been moved from by then.
AssistantGeometry::AssistantGeometry(QWidget* window, QWidget* owner, QString settings_file, QString employee)
    : QObject(window),
      window_(window),
      owner_(owner),
      settings_file_(std::move(settings_file)),
      employee_(std::move(employee)),
      remembered_(remembered_place(settings_file_, employee_)) {
    settle_timer_.setSingleShot(true);
    settle_timer_.setInterval(settle_milliseconds);
    connect(&settle_timer_, &QTimer::timeout, this, &AssistantGeometry::geometry_settled);
    owner_timer_.setSingleShot(true);
    owner_timer_.setInterval(follow_milliseconds);
    connect(&owner_timer_, &QTimer::timeout, this, &AssistantGeometry::place_beside_owner);
    window_->installEventFilter(this);
    if (owner_ != nullptr) owner_->installEventFilter(this);
}

void AssistantGeometry::set_content_size(QSize size) {
    if (!restore_tried_) {
        restore_tried_ = true;
        if (remembered_) {
            const QSize remembered_size = remembered_->size.isEmpty() ? size : remembered_->size;
            if (lies_on_an_available_area(QRect(remembered_->position, remembered_size), available_areas())) {
                chosen_by_employee_ = true;
                // A place stored without a size fixes only the position; the size goes on
                // following the content.
                sized_by_employee_ = !remembered_->size.isEmpty();
                settling_ = true;
                window_->setGeometry(QRect(remembered_->position, remembered_size));
                // Started by hand, because an unchanged geometry sends no event; settling_ would
                // then stay set and the employee's next move would pass for the program's.
                settle_timer_.start();
                return;
            }
        }
    }
    if (!sized_by_employee_) resize_window(size);
    if (!chosen_by_employee_) place_beside_owner();
}

bool AssistantGeometry::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == window_) {
        if (type == QEvent::Move || type == QEvent::Resize) {
            settle_timer_.start();
        } else if (type == QEvent::Hide || type == QEvent::Close) {
            // A change made just before closing is judged now, since a window deleted on closing
            // takes the timer with it.
            if (settle_timer_.isActive()) {
                settle_timer_.stop();
                geometry_settled();
            }
            // Gives a write that failed earlier another chance; remember() skips a place already
            // stored.
            if (chosen_by_employee_) remember();
        }
    } else if (watched == owner_ && !chosen_by_employee_ &&
               (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                type == QEvent::WindowStateChange)) {
        owner_timer_.start();
    }
    return false;
}

void AssistantGeometry::resize_window(QSize size) {
    if (size == window_->size()) return;
    settling_ = true;
    window_->resize(size);
    settle_timer_.start();
}

void AssistantGeometry::place_beside_owner() {
    // The timer may have been started before the employee made his choice, so this is tested
    // again.
    if (chosen_by_employee_) return;
    const QScreen* screen = owner_ != nullptr ? owner_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QRect main_frame = owner_ != nullptr ? owner_->frameGeometry() : available;
    // Before the window manager has framed this window, its frame is taken to be like the owner's.
    QMargins margins = frame_margins(window_);
    if (margins.isNull() && owner_ != nullptr) margins = frame_margins(owner_);
    const QSize frame_size = window_->size().grownBy(margins);
    // The computed corner is the frame's. With margins of 1 left and 30 top, a frame corner at
    // (808, 100) gives a client corner at (809, 130).
    const QPoint client = assistant_position(main_frame, available, frame_size) + QPoint(margins.left(), margins.top());
    // Nothing would move, and setting settling_ would only make an employee's move within the next
    // 400 ms count as the program's.
    if (client == window_->geometry().topLeft()) return;
    settling_ = true;
    // Client coordinates, which the window manager keeps as they are whether or not it knows the frame.
    window_->setGeometry(QRect(client, window_->size()));
    settle_timer_.start();
}

void AssistantGeometry::geometry_settled() {
    const QRect place = window_->geometry();
    if (settling_) {
        settling_ = false;
        settled_ = place;
        return;
    }
    if (place == settled_) return;
    // A move alone leaves the size to the content.
    if (place.size() != settled_.size()) sized_by_employee_ = true;
    chosen_by_employee_ = true;
    settled_ = place;
    remember();
}

void AssistantGeometry::remember() {
    const RememberedPlace place{window_->geometry().topLeft(), sized_by_employee_ ? window_->size() : QSize()};
    if (remembered_ && remembered_->position == place.position && remembered_->size == place.size) return;
    if (!remember_place(settings_file_, employee_, place)) {
        qWarning("dll_精灵窗口: cannot remember the window's place in %s", qUtf8Printable(settings_file_));
        return;
    }
    // Updated only after a successful write, so a failed one is tried again at the next call.
    remembered_ = place;
}
