// The Shell's entry. Apart from --help and --version, answered before QApplication exists so that they
// need no display, no command line is read: the start-up happens while the main window loads.
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/icon_theme.h"
#include "app/program.h"
#include "app/standard_translations.h"
#include "platform/system/thread_end.h"
#include "program_version.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(
            "usage: orvanta [--help | --version]\n"
            "Starts the Orvanta Shell: the login dialog, then the desktop of the office automation\n"
            "system. The database connection comes from sys_set.edb, the message server from\n"
            "sys_qe.ini (the employee's own in ~/.config/orvanta, else /etc/orvanta, else the\n"
            "program directory's); orvanta(1) describes them.\n",
            stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("orvanta " ORVANTA_PROGRAM_VERSION "\n", stdout);
        return 0;
    }
    // Qt's pooled painting threads are still ending for a moment after the application object went.
    const platform::ThreadEndWait thread_end;
    QApplication application(argc, argv);
    // The main window may be hidden (minimised to nothing, or waiting for its settings): the program
    // ends only through its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    shell::install_standard_translations();
    shell::install_icon_theme();
    return shell::run_program();
}
