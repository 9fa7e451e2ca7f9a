#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/window/dialog_frame.h"

TEST(DialogFrame, CentredPositionStaysOnTheAvailableArea) {
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        QRect owner;
        QSize size;
        QPoint expected;
    } cases[] = {
        {QRect(100, 100, 800, 600), QSize(200, 100), QPoint(400, 350)},   // centred on the owner
        {QRect(-300, 0, 400, 300), QSize(300, 200), QPoint(0, 50)},       // owner half off the left edge
        {QRect(1100, 900, 400, 300), QSize(300, 200), QPoint(980, 824)},  // towards the bottom right
        {QRect(0, 0, 400, 300), QSize(1600, 1200), QPoint(0, 0)},         // larger than the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::centred_position(c.owner, c.size, screen), c.expected) << c.owner.x() << "," << c.owner.y();
}

TEST(DialogFrame, TitleBarWidthGrowsWithTheTitleAndIsZeroWithoutOne) {
    const QFont font = QApplication::font();
    EXPECT_EQ(platform::title_bar_width(QString(), font), 0);
    const int short_title = platform::title_bar_width(QStringLiteral("关于"), font);
    const int long_title = platform::title_bar_width(QStringLiteral("关于安居置业办公自动化系统"), font);
    EXPECT_GT(short_title, QFontMetrics(font).horizontalAdvance(QStringLiteral("关于")));
    EXPECT_GT(long_title, short_title);
}

// A dialog framed without a named owner belongs to the application window while that is shown, is
// modal, offers no minimise or maximise button and is as wide as its title needs.
TEST(DialogFrame, FramedDialogTakesOwnerFlagsModalityAndTitleWidth) {
    QWidget main_window;
    main_window.setGeometry(100, 100, 900, 700);
    platform::set_application_window(&main_window);
    main_window.show();

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("关于安居置业办公自动化系统，一个长长的标题"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("短"), &dialog));
    platform::frame_dialog(dialog);

    EXPECT_EQ(dialog.parentWidget(), &main_window);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.windowFlags(), platform::dialog_flags());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_GE(dialog.width(),
              platform::title_bar_width(dialog.windowTitle(), QApplication::font("QMdiSubWindowTitleBar")));
    EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());

    // Minimised, the main window owns no dialog: it would be centred on a window the user cannot see.
    main_window.showMinimized();
    EXPECT_EQ(platform::dialog_owner(), nullptr);
    platform::set_application_window(nullptr);
}

// A dialog opened from a modal dialog belongs to that dialog.
TEST(DialogFrame, TheModalDialogInFrontOwnsTheNextOne) {
    QDialog first;
    first.setWindowTitle(QStringLiteral("第一个"));
    first.setWindowModality(Qt::ApplicationModal);
    first.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &first);
    EXPECT_EQ(platform::dialog_owner(), &first);
    QDialog second;
    second.setWindowTitle(QStringLiteral("第二个"));
    platform::frame_dialog(second);
    EXPECT_EQ(second.parentWidget(), &first);
}
