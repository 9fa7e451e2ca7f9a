// Build tool: renders the Shell's scalable icon as the PNG sizes of the hicolor icon theme,
// <output directory>/<size>x<size>/apps/<name>.png for each size given.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <icon.svg> <output directory> <size>...\n", argv[0]);
        return 2;
    }
    // The SVG image plug-in needs a GUI application; a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString name = QFileInfo(source).completeBaseName();
    for (int index = 3; index < argc; ++index) {
        bool numeric = false;
        const int size = QString::fromLatin1(argv[index]).toInt(&numeric);
        if (!numeric || size < 8 || size > 1024) {
            std::fprintf(stderr, "%s: %s is not an icon size\n", argv[0], argv[index]);
            return 2;
        }
        QImageReader reader(source);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: cannot render %s: %s\n", argv[0], argv[1], qPrintable(reader.errorString()));
            return 1;
        }
        const QString directory = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        const QString file = directory + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(directory) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
