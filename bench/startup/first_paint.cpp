/*
 * Catches the first paint event of one window through an event filter and calls back on a later
 * turn of the event loop; separately, gathers the process's figures into one line of text. The
 * filter must be installed on the application or the window before that paint.
 */
#include "first_paint.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include "start_clock.h"

namespace bench {
namespace {

// Counts rows at every depth through column 0: two top rows, one of them with three children, give
// 5.
int items_below(const QAbstractItemModel* model, const QModelIndex& parent) {
    int count = 0;
    for (int row = 0, rows = model->rowCount(parent); row < rows; ++row)
        count += 1 + items_below(model, model->index(row, 0, parent));
    return count;
}

}  // namespace

FirstPaint::FirstPaint(std::function<QWidget*()> window, std::function<void()> painted)
    : window_(std::move(window)), painted_(std::move(painted)) {}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint) {
        QWidget* window = window_();
        // The window function may still answer null, and other widgets paint too; neither uses up
        // the single report.
        if (window != nullptr && watched == window && window->isVisible()) {
            seen_ = true;
            // The children paint in the same pass; the next turn of the event loop comes after it.
            QTimer::singleShot(0, this, [this] { painted_(); });
        }
    }
    // The paint is only observed: the base class answers false, so the event still reaches its
    // widget.
    return QObject::eventFilter(watched, event);
}

QString startup_figures() {
    // Time and memory are read first, so that walking the models below is not charged to the
    // start-up.
    const double elapsed_ms = elapsed_ms_since_start();
    const double processor_ms = processor_ms_used();
    const long rss_kib = resident_kib();
    QSet<const QAbstractItemModel*> models;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view != nullptr && view->model() != nullptr)
            models.insert(view->model());
    QList<int> counts;
    for (const QAbstractItemModel* model : models) counts << items_below(model, QModelIndex());
    // A set has no dependable order; sorting lets the lines of two runs be compared.
    std::sort(counts.begin(), counts.end());
    QStringList views;
    for (int count : counts) views << QString::number(count);
    return QStringLiteral("elapsed_ms=%1 cpu_ms=%2 rss_kib=%3 widgets=%4 views=%5")
        .arg(elapsed_ms, 0, 'f', 1)
        .arg(processor_ms, 0, 'f', 1)
        .arg(rss_kib)
        .arg(QApplication::allWidgets().size())
        .arg(views.join(QLatin1Char(',')));
}

}  // namespace bench
