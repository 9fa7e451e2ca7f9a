/*
 * Draws on a small canvas and reads the result back pixel by pixel through snapshot(), so each
 * expectation concerns what is visible, not stored state. Between them the tests settle how the
 * layers stack (background colour, background picture, drawings), which edge pixels a shape
 * covers, and what survives a clear or a resize. The last test sends synthetic mouse events and
 * reads the arguments of the resulting signals. The fixture gives each test a fresh canvas of 40 ×
 * 30 in a hidden window.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/units/canvas.h"

using platform::Canvas;

namespace {

// An unusual colour that no drawing here uses, so a pixel equal to it was left untouched.
const QColor sky(221, 240, 255);

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : canvas(QStringLiteral("画板1"), &window) {
        window.resize(200, 100);
        canvas.setGeometry(0, 0, 40, 30);
        canvas.set_background_colour(sky);
    }
    // The window must be declared before the canvas. Members are destroyed in reverse order, so
    // the canvas detaches itself first; the other way round the window would delete a child that
    // is not on the heap.
    QWidget window;
    Canvas canvas;
};

}  // namespace

TEST_F(CanvasTest, TransparentColourLeavesTheBackground) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::white);
    picture.setPixelColor(1, 0, Qt::red);

    canvas.draw_picture(QPoint(3, 4), picture, Qt::white);
    QImage shown = canvas.snapshot();
    EXPECT_EQ(shown.pixelColor(3, 4), sky);
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::red));

    // Without a transparent colour the same white pixel is painted.
    canvas.draw_picture(QPoint(3, 4), picture);
    EXPECT_EQ(canvas.snapshot().pixelColor(3, 4), QColor(Qt::white));

    canvas.clear();
    shown = canvas.snapshot();
    EXPECT_EQ(shown.pixelColor(4, 4), sky);
    EXPECT_EQ(shown.size(), QSize(40, 30));
}

TEST_F(CanvasTest, BackgroundPictureLiesUnderTheDrawings) {
    QImage green(10, 10, QImage::Format_RGB32);
    green.fill(Qt::green);
    canvas.set_background_picture(green);
    canvas.line(QPoint(0, 0), QPoint(0, 5));

    const QImage shown = canvas.snapshot();
    EXPECT_EQ(shown.pixelColor(0, 3), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::green));
    // The 10 × 10 picture covers 0 to 9 only: it is neither tiled nor stretched over the canvas.
    EXPECT_EQ(shown.pixelColor(20, 20), sky);

    // Empty bytes take the background picture away and the colour shows again.
    canvas.set_background_picture(QByteArray());
    EXPECT_EQ(canvas.snapshot().pixelColor(5, 5), sky);
}

TEST_F(CanvasTest, RectangleStopsBeforeItsBottomRightCorner) {
    canvas.set_pen_colour(Qt::black);
    canvas.set_fill_colour(Qt::green);
    // The second corner is exclusive: x runs from 1 to 5 and y from 1 to 4, so (5, 4) is outline
    // and (6, 5) is still background.
    canvas.rectangle(QPoint(1, 1), QPoint(6, 5));

    const QImage shown = canvas.snapshot();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(5, 4), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(3, 2), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(6, 5), sky);
    EXPECT_EQ(shown.pixelColor(0, 0), sky);

    // Without a fill colour only the outline is drawn.
    canvas.clear();
    canvas.set_fill_colour(QColor());
    // With the bottom at 4 the lower outline lies on row 3, and row 1 is inside.
    canvas.rectangle(QPoint(0, 0), QPoint(40, 4));
    EXPECT_EQ(canvas.snapshot().pixelColor(10, 1), sky);
    EXPECT_EQ(canvas.snapshot().pixelColor(10, 3), QColor(Qt::black));
}

TEST_F(CanvasTest, TextLiesWithinItsExtent) {
    const QString text = QStringLiteral("易j");
    const QSize extent = canvas.text_extent(text);
    EXPECT_GT(extent.width(), canvas.text_extent(QStringLiteral("j")).width());
    EXPECT_GT(extent.height(), 0);

    canvas.resize(200, 60);
    canvas.set_text_colour(Qt::black);
    canvas.write_text(QPoint(10, 10), text);
    const QImage shown = canvas.snapshot();
    const QRect allowed(QPoint(10, 10), extent);
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) != sky) {
                ++inked;
                EXPECT_TRUE(allowed.contains(x, y)) << x << "," << y;
            }
    // Without this the loop would also pass if no text had been drawn at all.
    EXPECT_GT(inked, 0);
}

TEST_F(CanvasTest, AutoRedrawDecidesWhetherDrawingsOutliveAResize) {
    canvas.line(QPoint(2, 2), QPoint(2, 8));
    canvas.resize(80, 60);
    EXPECT_EQ(canvas.snapshot().pixelColor(2, 5), QColor(Qt::black));
    canvas.line(QPoint(70, 50), QPoint(75, 50));  // the grown area takes drawings too
    EXPECT_EQ(canvas.snapshot().pixelColor(72, 50), QColor(Qt::black));

    canvas.set_auto_redraw(false);
    canvas.resize(50, 50);
    // With automatic redraw off, a resize drops what was drawn before.
    EXPECT_EQ(canvas.snapshot().pixelColor(2, 5), sky);

    // Drawn after a resize of a hidden canvas: still there once it is shown.
    canvas.setGeometry(0, 0, 60, 40);
    canvas.line(QPoint(1, 1), QPoint(1, 9));
    // Qt holds back the resize event of a hidden widget until it is shown, so the event can arrive
    // after the line was drawn and must not wipe it.
    window.show();
    EXPECT_EQ(canvas.snapshot().pixelColor(1, 5), QColor(Qt::black));
}

TEST_F(CanvasTest, SunkenBorderFramesAPictureDrawnOnePixelIn) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A border of one pixel on each side of 6 × 6 leaves exactly 4 × 4 for the picture, pixels 1
    // to 4.
    canvas.resize(6, 6);
    canvas.set_border(Canvas::Border::thin_sunken);
    canvas.draw_picture(QPoint(1, 1), picture, Qt::white);

    const QImage shown = canvas.snapshot();
    EXPECT_NE(shown.pixelColor(0, 0), sky);
    EXPECT_NE(shown.pixelColor(5, 5), sky);
    // Opposite corners differ because a sunken frame is dark on one side and light on the other.
    EXPECT_NE(shown.pixelColor(0, 0), shown.pixelColor(5, 5));
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::red));
}

TEST_F(CanvasTest, MouseNotificationsCarryTheCanvasAndPosition) {
    window.show();
    QSignalSpy pressed(&canvas, &Canvas::mouse_pressed);
    QSignalSpy released(&canvas, &Canvas::mouse_released);
    QSignalSpy moved(&canvas, &Canvas::mouse_moved);
    QSignalSpy double_clicked(&canvas, &Canvas::double_clicked);

    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(&canvas, QPoint(7, 8));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(7, 8));
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, QPoint(9, 9));

    // The assertion ends the test before first() is called on an empty list.
    ASSERT_GE(pressed.count(), 1);
    EXPECT_EQ(pressed.first().at(0).value<Canvas*>(), &canvas);
    EXPECT_EQ(pressed.first().at(2).toPoint(), QPoint(5, 6));
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(moved.first().at(2).toPoint(), QPoint(7, 8));
    ASSERT_GE(released.count(), 1);
    EXPECT_EQ(released.first().at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    ASSERT_EQ(double_clicked.count(), 1);
    EXPECT_EQ(double_clicked.first().at(1).toPoint(), QPoint(9, 9));
}
