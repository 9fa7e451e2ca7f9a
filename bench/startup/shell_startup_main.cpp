// The Shell measured: the real program entry, as the program itself runs it, with a watch for the main
// window's first paint. After that paint it prints its figures (see first_paint.h) and the number of
// desktop panels, and ends.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <link.h>

#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "first_paint.h"
#include "general_log.h"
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

// The plug-ins and modules in the process, in the order they were loaded.
QStringList loaded_plugins() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QString name = QFileInfo(QFile::decodeName(info->dlpi_name)).fileName();
            if (name.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
                static_cast<QStringList*>(data)->append(name);
            return 0;
        },
        &names);
    return names;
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
                                // What the floor program repeats: the plug-ins and modules loaded, and the
                                // connection whose statements the general log holds (read after the figures).
                                const QString figures = bench::startup_figures();
                                std::printf("%s panels=%d libraries=%s connection=%s\n", qUtf8Printable(figures),
                                            int(shell::session().panel_slots.size()),
                                            qUtf8Printable(loaded_plugins().join(QLatin1Char(','))),
                                            bench::connection_id(shell::session().connection_handle).constData());
                                std::fflush(stdout);
                                QCoreApplication::exit(0);
                            });
    application.installEventFilter(&watch);
    shell::start_program();
    return QApplication::exec();
}
