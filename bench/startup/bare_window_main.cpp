// The baseline: a plain Qt Widgets program that builds as many widgets as the Shell has after its
// start-up, with item views holding the same numbers of items, and shows one window. It measures the
// first paint the way the Shell's bench program does.
//
//   bare_window <widgets> <items of each view, comma-separated>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>

#include "first_paint.h"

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

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool ok = false;
    const int widgets = arguments.value(1).toInt(&ok);
    if (arguments.size() != 3 || !ok || widgets <= 0) {
        std::fprintf(stderr, "usage: bare_window <widgets> <items of each view, comma-separated>\n");
        return 2;
    }

    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("基准窗口"));
    auto* grid = new QGridLayout(window);
    int cell = 0;
    for (const QString& items : arguments.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        grid->addWidget(item_view(window, items.toInt()), cell / 4, cell % 4);
        ++cell;
    }
    grid->addWidget(new QStatusBar(window), cell / 4 + 1, 0, 1, 4);
    // Labels make up the rest of the count, in rows under the views.
    const int labels = widgets - int(QApplication::allWidgets().size());
    for (int label = 0; label < labels; ++label)
        grid->addWidget(new QLabel(QStringLiteral("标签%1").arg(label), window), cell / 4 + 2 + label / 16, label % 16);

    bench::FirstPaint watch([window] { return window; },
                            [] {
                                std::printf("%s\n", qUtf8Printable(bench::startup_figures()));
                                std::fflush(stdout);
                                QCoreApplication::exit(0);
                            });
    application.installEventFilter(&watch);
    window->showMaximized();
    const int code = QApplication::exec();
    delete window;
    return code;
}
