// Opens the assistant window of dll_精灵窗口.dll (path given) beside a main window as the Shell does at
// login, in a process whose program directory, and so whose sys_qe.ini, the tests control. Prints
// where the window's client area stands once it has settled: "x y width height". Given
// a place, it then moves and sizes the window there as the employee would, waits until that has
// settled and ends the session as the Shell does, with notification 19 to the window's label.
//     assistant_driver <plug-in path> <employee> [<x> <y> <width> <height>]
#include <orvanta_sdk.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "platform/window/window_registry.h"

namespace {

// The main window the assistant stands beside, in screen coordinates.
const QRect main_window_place(100, 100, 600, 400);
// Longer than the window takes to settle after a move.
constexpr int settle_milliseconds = 1000;

void wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Function>
Function* plugin_function(int32_t plugin, const char* name) {
    return reinterpret_cast<Function*>(platform::library_symbol(plugin, QString::fromUtf8(name)).address);
}

void print_place(const QWidget* window) {
    const QRect place = window->geometry();
    std::printf("%d %d %d %d\n", place.x(), place.y(), place.width(), place.height());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: assistant_driver <plug-in path> <employee> [<x> <y> <width> <height>]\n");
        return 2;
    }
    const platform::LoadedLibrary plugin = platform::load_library(QString::fromLocal8Bit(argv[1]));
    using Start = orvanta_start_assistant_window_fn;
    using Handle = orvanta_assistant_handle_fn;
    auto* start = plugin_function<Start>(plugin.handle, "外部接口_精灵");
    auto* window_handle = plugin_function<Handle>(plugin.handle, "子程序_精灵_取窗口句柄");
    auto* label_handle = plugin_function<Handle>(plugin.handle, "子程序_精灵_取回调标签句柄");
    if (start == nullptr || window_handle == nullptr || label_handle == nullptr) {
        std::fprintf(stderr, "cannot use %s: %s\n", argv[1], qPrintable(plugin.error.detail));
        return 1;
    }

    QWidget main_window;
    main_window.setGeometry(main_window_place);
    main_window.show();
    // No connection: the list stays empty, which is all the place needs.
    const QByteArray employee = platform::to_gbk(QString::fromLocal8Bit(argv[2]));
    if (start(platform::window_handle(&main_window), 0, 0, employee.constData(), "1034", "1007", "1004") != 1) {
        std::fprintf(stderr, "the window did not open\n");
        return 1;
    }
    QWidget* assistant = platform::widget(window_handle());
    if (assistant == nullptr) return 1;
    wait(settle_milliseconds);
    print_place(assistant);
    if (argc == 7) {
        assistant->setGeometry(QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt(),
                               QString::fromLocal8Bit(argv[5]).toInt(), QString::fromLocal8Bit(argv[6]).toInt());
        wait(settle_milliseconds);
    }
    SendMessageA(label_handle(), ORVANTA_WM_NOTIFY, 19, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
