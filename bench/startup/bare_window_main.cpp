// The baseline: a plain Qt Widgets program that builds as many widgets as the Shell has after its
// start-up, with item views holding the same numbers of items, and shows one window. It measures the
// first paint the way the Shell's bench program does.
//
//   bare_window <widgets> <items of each view, comma-separated>
#include <QApplication>

#include <cstdio>

#include "bare_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int code = arguments.size() == 3 ? bench::run_bare_window(arguments.at(1), arguments.at(2)) : 2;
    if (code == 2) std::fprintf(stderr, "usage: bare_window <widgets> <items of each view, comma-separated>\n");
    return code;
}
