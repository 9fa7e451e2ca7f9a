// Saves the whole X screen as a PNG: orvanta-screenshot <file.png>. Runs on the xcb platform whatever
// QT_QPA_PLATFORM says, since the picture is of the display the other programs draw on.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta-screenshot <file.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "orvanta-screenshot: no screen\n");
        return 1;
    }
    const QPixmap picture = screen->grabWindow(0);
    if (picture.isNull()) {
        std::fprintf(stderr, "orvanta-screenshot: grabbing the screen failed\n");
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "orvanta-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
