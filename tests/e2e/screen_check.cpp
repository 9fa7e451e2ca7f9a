// A loose check of a screenshot: the picture of a drawn window, not a blank or broken one.
//   e2e_screen_check <file.png> <left> <top> <width> <height> <banner height>
// The rectangle is the main window on the screen; its top <banner height> rows are the banner.
// Passes when the window shows enough distinct colours, the banner is not one flat colour and little
// of the window is the empty black of the bare display. Prints what it measured.
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <cstdio>

namespace {

struct Measure {
    qsizetype colours = 0;
    double black_share = 0;
};

Measure measure(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    qint64 black = 0, total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffffu;
            colours.insert(pixel);
            if (pixel == 0) ++black;
            ++total;
        }
    }
    return {colours.size(), total == 0 ? 1.0 : double(black) / double(total)};
}

bool number(const char* text, int& value) {
    bool ok = false;
    value = QString::fromLocal8Bit(text).toInt(&ok);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int left = 0, top = 0, width = 0, height = 0, banner = 0;
    if (argc != 7 || !number(argv[2], left) || !number(argv[3], top) || !number(argv[4], width) ||
        !number(argv[5], height) || !number(argv[6], banner)) {
        std::fprintf(stderr, "usage: e2e_screen_check <file.png> <left> <top> <width> <height> <banner height>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "e2e_screen_check: cannot read %s\n", argv[1]);
        return 1;
    }
    const QRect window = QRect(left, top, width, height).intersected(image.rect());
    if (window.width() < 200 || window.height() < 200 || banner < 10 || banner > window.height()) {
        std::fprintf(stderr, "e2e_screen_check: window %dx%d or banner %d out of range\n", window.width(),
                     window.height(), banner);
        return 1;
    }
    const Measure whole = measure(image, window);
    const Measure top_rows = measure(image, QRect(window.left(), window.top(), window.width(), banner));
    std::printf("window colours %lld, black %.1f%%; banner colours %lld\n", static_cast<long long>(whole.colours),
                whole.black_share * 100, static_cast<long long>(top_rows.colours));
    // A skinned desktop with text in lists shows hundreds of colours (antialiased text, pictures);
    // a blank or unpainted window shows one or a few.
    const bool passed = whole.colours >= 100 && top_rows.colours >= 20 && whole.black_share < 0.25;
    if (!passed) std::fprintf(stderr, "e2e_screen_check: the window looks blank or broken\n");
    return passed ? 0 : 1;
}
