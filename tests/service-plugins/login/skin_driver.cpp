// Loads dll_界面色.dll from the path given and calls its exports in order, printing each answer on a
// line of its own (UTF-8), so the skin tests run the plug-in in a process whose program directory
// they control. A command is "int:<export>" (an int32_t answer), "text:<export>" (a GBK text answer)
// or "wait": print "waiting" and read one line from standard input before going on.
//     skin_driver <plug-in path> <command>...
#include <QString>

#include <cstdint>
#include <cstdio>

#include "platform/library/library.h"
#include "platform/text/gbk.h"

namespace {

void* find_export(int32_t plugin, const QString& name) {
    const platform::LibrarySymbol symbol = platform::library_symbol(plugin, name);
    if (symbol.address == nullptr) std::fprintf(stderr, "no export %s\n", qUtf8Printable(name));
    return symbol.address;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skin_driver <plug-in path> <command>...\n");
        return 2;
    }
    const platform::LoadedLibrary plugin = platform::load_library(QString::fromLocal8Bit(argv[1]));
    if (plugin.handle <= 0) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], qPrintable(plugin.error.detail));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString command = QString::fromLocal8Bit(argv[i]);
        if (command == QLatin1String("wait")) {
            std::printf("waiting\n");
            std::fflush(stdout);
            char line[16];
            if (std::fgets(line, sizeof line, stdin) == nullptr) return 1;
            continue;
        }
        const QString kind = command.section(QLatin1Char(':'), 0, 0);
        void* function = find_export(plugin.handle, command.section(QLatin1Char(':'), 1));
        if (function == nullptr) return 1;
        if (kind == QLatin1String("int")) {
            std::printf("%d\n", reinterpret_cast<int32_t (*)()>(function)());
        } else if (kind == QLatin1String("text")) {
            std::printf("%s\n", qUtf8Printable(platform::from_gbk(reinterpret_cast<const char* (*)()>(function)())));
        } else {
            std::fprintf(stderr, "unknown command %s\n", argv[i]);
            return 2;
        }
    }
    return 0;
}
