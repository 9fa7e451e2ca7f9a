/*
 * Builds a window with item views, a status bar and enough labels to reach a requested number of
 * widgets, then runs the event loop until the first paint is reported. The views come first
 * because their inner widgets count too, and only afterwards is it known how many labels are
 * needed.
 */
#include "bare_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "first_paint.h"

namespace bench {
namespace {

QTreeWidget* item_view(QWidget* parent, int items) {
    auto* view = new QTreeWidget(parent);
    view->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("内容"), QStringLiteral("时间")});
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items);
    for (int item = 0; item < items; ++item)
        rows << new QTreeWidgetItem(
            {QStringLiteral("条目 %1").arg(item), QStringLiteral("内容"), QStringLiteral("2024-01-01")});
    view->addTopLevelItems(rows);
    return view;
}

}  // namespace

int run_bare_window(const QString& widgets_text, const QString& views) {
    bool ok = false;
    const int widgets = widgets_text.toInt(&ok);
    if (!ok || widgets <= 0) return 2;

    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("基准窗口"));
    auto* grid = new QGridLayout(window.get());
    int cell = 0;
    for (const QString& items : views.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Four views to a row: the sixth, cell 5, lands in row 1, column 1.
        grid->addWidget(item_view(window.get(), items.toInt()), cell / 4, cell % 4);
        ++cell;
    }
    grid->addWidget(new QStatusBar(window.get()), cell / 4 + 1, 0, 1, 4);
    // Labels make up the rest of the count, in rows under the views.
    const int labels = widgets - int(QApplication::allWidgets().size());
    for (int label = 0; label < labels; ++label)
        grid->addWidget(new QLabel(QStringLiteral("标签%1").arg(label), window.get()), cell / 4 + 2 + label / 16,
                        label % 16);

    QWidget* shown = window.get();
    FirstPaint watch([shown] { return shown; },
                     [] {
                         std::printf("%s\n", qUtf8Printable(startup_figures()));
                         std::fflush(stdout);
                         QCoreApplication::exit(0);
                     });
    // Installed on the application, the filter sees the events of every widget; it has to be in
    // place before the window is shown, or the first paint could pass unnoticed.
    qApp->installEventFilter(&watch);
    window->showMaximized();
    return QApplication::exec();
}

}  // namespace bench
