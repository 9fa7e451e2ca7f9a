// The Shell's entry: no command line is read; the start-up happens while the main window loads.
#include <QApplication>

#include "app/icon_theme.h"
#include "app/program.h"
#include "app/standard_translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The main window may be hidden (minimised to nothing, or waiting for its settings): the program
    // ends only through its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    shell::install_standard_translations();
    shell::install_icon_theme();
    return shell::run_program();
}
