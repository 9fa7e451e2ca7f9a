// Loads dll_基本接口.dll from the path given and calls 外部接口_错误报告 `count` times, so the trace
// tests run the plug-in in a process whose program directory they control. Arguments arrive in the
// locale's encoding; the plug-in gets GBK as from the Shell.
//     trace_driver <plug-in path> <count> <location> <employee>
#include <orvanta_sdk.h>

#include <QString>

#include <cstdio>

#include "platform/library/library.h"
#include "platform/text/gbk.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: trace_driver <plug-in path> <count> <location> <employee>\n");
        return 2;
    }
    const platform::LoadedLibrary plugin = platform::load_library(QString::fromLocal8Bit(argv[1]));
    if (plugin.handle <= 0) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], qPrintable(plugin.error.detail));
        return 1;
    }
    const platform::LibrarySymbol symbol = platform::library_symbol(plugin.handle, QStringLiteral("外部接口_错误报告"));
    if (symbol.address == nullptr) {
        std::fprintf(stderr, "no export 外部接口_错误报告 in %s\n", argv[1]);
        return 1;
    }
    auto* report = reinterpret_cast<orvanta_error_report_fn*>(symbol.address);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const QByteArray location = platform::to_gbk(QString::fromLocal8Bit(argv[3]));
    const QByteArray employee = platform::to_gbk(QString::fromLocal8Bit(argv[4]));
    for (int i = 0; i < count; ++i) report(location.constData(), employee.constData(), 0);
    return 0;
}
