// The Shell measured: the real program entry, as the program itself runs it, with a watch for the main
// window's first paint. After that paint it prints its figures (see first_paint.h) and the number of
// desktop panels, and ends.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "first_paint.h"
#include "session/main_window_units.h"
#include "session/session.h"

namespace {

// A dialog waiting for an answer would stop the start-up and the measurement with it: name it and fail.
void fail_on_dialogs() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        std::fprintf(stderr, "a dialog stopped the start-up: %s \"%s\" %s\n", dialog->metaObject()->className(),
                     qUtf8Printable(dialog->windowTitle()), box != nullptr ? qUtf8Printable(box->text()) : "");
        std::_Exit(1);
    });
    poll->start(20);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    fail_on_dialogs();
    bench::FirstPaint watch([] { return static_cast<QWidget*>(shell::main_window()); },
                            [] {
                                // The desktop's panels (module panels and the shortcuts panel) show the data
                                // really arrived.
                                std::printf("%s panels=%d\n", qUtf8Printable(bench::startup_figures()),
                                            int(shell::session().panel_slots.size()));
                                std::fflush(stdout);
                                QCoreApplication::exit(0);
                            });
    application.installEventFilter(&watch);
    shell::start_program();
    return QApplication::exec();
}
