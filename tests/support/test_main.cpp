// Runs every test with a QApplication on the offscreen platform, so widgets work without a display.
// The offscreen screen is 1920 × 1200, like a desktop, so that windows of the design size and larger
// fit on it: the Shell moves a window that does not fit back onto its screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

#include "platform/system/thread_end.h"

#include <cstdlib>
#include <cstring>

namespace {

// The offscreen platform's configuration: one screen of a desktop's size.
QByteArray offscreen_platform(QTemporaryFile& configuration) {
    if (!configuration.open()) return "offscreen";
    configuration.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920, "height": 1200,
                                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    configuration.flush();
    return "offscreen:configfile=" + configuration.fileName().toLocal8Bit();
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryFile configuration;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::strcmp(platform, "offscreen") == 0)
        setenv("QT_QPA_PLATFORM", offscreen_platform(configuration).constData(), 1);
    // As the Shell does: the leak check at the exit must not meet Qt's pooled threads still ending.
    const platform::ThreadEndWait thread_end;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
