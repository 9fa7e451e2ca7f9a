// Build tool: draws the default skin folders into the program directory given as its argument.
#include <QGuiApplication>

#include <cstdio>

#include "skin_folder.h"
#include "theme.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program directory>\n", argv[0]);
        return 2;
    }
    // Drawing text needs the fonts of a GUI application; a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString program_directory = QString::fromLocal8Bit(argv[1]);

    bool ok = skin_assets::write_login_picture(program_directory, skin_assets::themes().front());
    for (const skin_assets::Theme& theme : skin_assets::themes())
        ok = skin_assets::write_skin_folder(program_directory, theme) && ok;
    return ok ? 0 : 1;
}
