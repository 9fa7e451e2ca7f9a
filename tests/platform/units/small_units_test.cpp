/*
 * Tests the smaller units one by one, each through its public methods, its signals and, where it
 * paints, the pixels of a grab. Picture units get one-colour PNG bytes, so a single pixel tells
 * which picture is shown. The signals carry the unit itself as argument 0 and their details from
 * argument 1 on. Methods that take an index answer false or an empty value when it is out of
 * range, and change nothing. Units given no parent are tested without being shown.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "platform/units/bar.h"
#include "platform/units/check_list_box.h"
#include "platform/units/grid.h"
#include "platform/units/image_button.h"
#include "platform/units/picture_label.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"

namespace {

QByteArray png_bytes(QColor colour) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data();
}

// Paints the widget into an image and takes the middle pixel, well away from any frame at the
// edge.
QColor centre_colour(QWidget& widget) {
    return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
}

}  // namespace

TEST(ImageButton, PictureFollowsPointerPressAndEnabledState) {
    QWidget window;
    platform::ImageButton button(QStringLiteral("超级按钮_退出"), &window);
    button.setGeometry(0, 0, 74, 20);
    button.set_normal_picture(png_bytes(Qt::red));
    button.set_hover_picture(png_bytes(Qt::green));
    window.show();
    QSignalSpy clicked(&button, &platform::ImageButton::clicked);

    EXPECT_EQ(centre_colour(button), QColor(Qt::red));
    // The enter event is sent directly, so the hover state doesn't depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(centre_colour(button), QColor(Qt::green));

    // Without a third picture, holding and disabling keep the current one.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(centre_colour(button), QColor(Qt::green));
    // A picture set while the button is held down is shown at once, without waiting for the next
    // change of state.
    button.set_third_picture(png_bytes(Qt::blue));
    EXPECT_EQ(centre_colour(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // After the release the pointer is still inside, so the button returns to the hover picture
    // and not to the normal one.
    EXPECT_EQ(centre_colour(button), QColor(Qt::green));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).value<platform::ImageButton*>(), &button);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(centre_colour(button), QColor(Qt::red));
    button.setEnabled(false);
    // The third picture serves two states, held down and disabled.
    EXPECT_EQ(centre_colour(button), QColor(Qt::blue));

    // Released outside: no click. Empty bytes: no picture.
    button.setEnabled(true);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // The button is 74 wide, so x = 200 lies outside it.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(clicked.count(), 1);
    button.set_normal_picture(QByteArray());
    EXPECT_NE(centre_colour(button), QColor(Qt::red));
}

TEST(PictureLabel, PictureFillsTheLabel) {
    QWidget window;
    platform::PictureLabel label(QStringLiteral("标签_顶边"), &window);
    label.setGeometry(0, 0, 80, 30);
    // The picture is 8 × 8 and the label 80 × 30, so both far corners have its colour only if it
    // is scaled to the whole label.
    label.set_picture(png_bytes(Qt::darkCyan));
    const QImage shown = label.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::darkCyan));
    EXPECT_EQ(shown.pixelColor(79, 29), QColor(Qt::darkCyan));
}

// One row of the table below: a label size and the source and target rectangles expected for it,
// from left to right.
struct SliceCase {
    const char* name;
    QSize target;
    std::vector<platform::PictureSlice> expected;
};

// A 100 × 10 picture: its halves keep their width, the centre column fills a wider label, a narrower
// label loses the centre.
TEST(PictureLabel, CentreStretchKeepsBothHalvesAtTheirWidth) {
    // For a label of 300 the halves take 50 each and the 200 between them are filled from the
    // single column at x = 50. For a label of 61 the left part gets 61 / 2 = 30 and the right part
    // the other 31, cut from the picture's right end at 100 - 31 = 69. At exactly 100 there is no
    // centre slice.
    const QSize picture(100, 10);
    const std::vector<SliceCase> cases{
        {"wider",
         QSize(300, 20),
         {{QRect(0, 0, 50, 10), QRect(0, 0, 50, 20)},
          {QRect(50, 0, 1, 10), QRect(50, 0, 200, 20)},
          {QRect(50, 0, 50, 10), QRect(250, 0, 50, 20)}}},
        {"same width",
         QSize(100, 10),
         {{QRect(0, 0, 50, 10), QRect(0, 0, 50, 10)}, {QRect(50, 0, 50, 10), QRect(50, 0, 50, 10)}}},
        {"narrower, odd width",
         QSize(61, 10),
         {{QRect(0, 0, 30, 10), QRect(0, 0, 30, 10)}, {QRect(69, 0, 31, 10), QRect(30, 0, 31, 10)}}},
        {"empty label", QSize(0, 10), {}},
    };
    for (const SliceCase& c : cases) {
        const std::vector<platform::PictureSlice> slices = platform::centre_stretch_slices(picture, c.target);
        // The sizes must match before the loop, which indexes both vectors.
        ASSERT_EQ(slices.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(slices[i].source, c.expected[i].source) << c.name << " slice " << i;
            EXPECT_EQ(slices[i].target, c.expected[i].target) << c.name << " slice " << i;
        }
    }
    // An empty picture gives no slices, just like an empty label.
    EXPECT_TRUE(platform::centre_stretch_slices(QSize(), QSize(300, 20)).empty());
}

TEST(PictureLabel, CentreStretchDrawsTheEndsUnscaled) {
    // Left half red, right half blue, one green column where the right half starts.
    QImage picture(20, 4, QImage::Format_RGB32);
    // The green column at x = 10 is both the source of the stretched centre and the first column
    // of the right half.
    picture.fill(Qt::red);
    for (int x = 10; x < 20; ++x)
        for (int y = 0; y < 4; ++y) picture.setPixelColor(x, y, x == 10 ? QColor(Qt::green) : QColor(Qt::blue));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");

    QWidget window;
    platform::PictureLabel label(QStringLiteral("标签_顶边"), &window);
    label.setGeometry(0, 0, 200, 4);
    label.set_fill(platform::PictureLabel::Fill::centre_stretch);
    label.set_picture(png.data());
    const QImage shown = label.grab().toImage();
    // In a label of 200 the left half covers 0 to 9, the centre 10 to 189 and the right half 190
    // to 199. Column 190 is the right half's own green one, so blue is first expected at 191.
    EXPECT_EQ(shown.pixelColor(9, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(100, 2), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(189, 2), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(191, 2), QColor(Qt::blue));
}

TEST(Splitter, DragReportsOldAndNewLeftAndLeavesThePlacingToTheHandler) {
    QWidget window;
    window.resize(600, 400);
    platform::Splitter splitter(QStringLiteral("分隔条1"), &window);
    splitter.setGeometry(214, 120, 8, 408);
    window.show();
    QSignalSpy moved(&splitter, &platform::Splitter::moved);

    QTest::mousePress(&splitter, Qt::LeftButton, {}, QPoint(4, 10));
    // The press was at 4 inside the splitter and the pointer is now at 34, a move of 30: 214 + 30
    // = 244.
    QTest::mouseMove(&splitter, QPoint(34, 12));
    EXPECT_EQ(splitter.x(), 244);  // follows the pointer while dragged
    // Positions are relative to the splitter, which has itself moved by 30. The pointer hasn't
    // moved since, so its place in the splitter is 4 again.
    QTest::mouseRelease(&splitter, Qt::LeftButton, {}, QPoint(4 + 30 - 30, 12));

    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(1).toInt(), 214);
    EXPECT_EQ(moved.first().at(2).toInt(), 244);
    // After the release the splitter is back at its old place. A handler of the signal has to move
    // it to the new left if the drag is to have an effect.
    EXPECT_EQ(splitter.x(), 214);
}

TEST(Bar, ValueStaysInRangeAndEveryChangeIsReported) {
    for (auto kind : {platform::Bar::Kind::vertical_scroll, platform::Bar::Kind::horizontal_scroll,
                      platform::Bar::Kind::progress}) {
        platform::Bar bar(QStringLiteral("多功能条_外形框"), kind, nullptr);
        QSignalSpy changed(&bar, &platform::Bar::changed);
        EXPECT_EQ(bar.minimum(), 0);
        EXPECT_EQ(bar.maximum(), 100);
        bar.set_maximum(40);
        // The value is limited to the new maximum, so 90 becomes 40; below, -5 becomes 0.
        bar.set_value(90);
        EXPECT_EQ(bar.value(), 40);
        bar.set_value(-5);
        EXPECT_EQ(bar.value(), 0);
        // Two signals, one for each change of value: lowering the maximum to 40 while the value
        // was 0 raised none. Each signal carries the limited value and not the requested one.
        ASSERT_EQ(changed.count(), 2);
        EXPECT_EQ(changed.first().at(1).toInt(), 40);
        EXPECT_EQ(changed.last().at(1).toInt(), 0);
    }
}

TEST(StatusBar, DocksToTheParentsBottomEdgeAndKeepsItsParts) {
    QWidget window;
    platform::StatusBar status(QStringLiteral("状态条1"), &window);
    window.resize(928, 725);
    window.show();
    // The bar is 20 high and as wide as the window: 725 - 20 = 705.
    EXPECT_EQ(status.geometry(), QRect(0, 705, 928, 20));
    window.resize(600, 400);
    // It follows the parent's resize by itself; no call on the bar is needed.
    EXPECT_EQ(status.geometry(), QRect(0, 380, 600, 20));

    EXPECT_EQ(status.add_part(QStringLiteral("在线人数"), 90), 0);
    EXPECT_EQ(status.add_part(QStringLiteral("当前操作"), 150), 1);
    EXPECT_TRUE(status.set_part_text(0, QStringLiteral("共 12 人在线")));
    EXPECT_TRUE(status.set_part_width(1, 120));
    EXPECT_FALSE(status.set_part_text(2, QStringLiteral("x")));
    EXPECT_EQ(status.part_text(0), QStringLiteral("共 12 人在线"));
    EXPECT_EQ(status.part_width(1), 120);
    // An unknown part has width 0, where the setters answer false.
    EXPECT_EQ(status.part_width(7), 0);
}

TEST(CheckListBox, LinesKeepTextValueAndCheckMark) {
    platform::CheckListBox box(QStringLiteral("选择列表框1"), nullptr);
    QSignalSpy changed(&box, &platform::CheckListBox::check_changed);
    EXPECT_EQ(box.add_line(QStringLiteral("快捷方式"), 1), 0);
    EXPECT_EQ(box.add_line(QStringLiteral("最新房源："), 2), 1);
    EXPECT_TRUE(box.set_checked(1, true));
    EXPECT_FALSE(box.set_checked(2, true));
    EXPECT_FALSE(box.is_checked(0));
    EXPECT_TRUE(box.is_checked(1));
    EXPECT_EQ(box.line_value(1), 2);
    EXPECT_EQ(box.line_text(1), QStringLiteral("最新房源："));
    // Only the successful change is reported: neither adding lines nor the refused index 2 raises
    // the signal.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(1).toInt(), 1);
    EXPECT_TRUE(changed.first().at(2).toBool());
}

TEST(Grid, CellsAlignmentAndCurrentCell) {
    platform::Grid grid(QStringLiteral("高级表格_日期"), nullptr);
    grid.set_size(7, 7);
    grid.set_cell_text(0, 0, QStringLiteral("日"));
    // Set between two texts on purpose: the alignment must reach the cell that exists already as
    // well as the one filled afterwards.
    grid.set_alignment(Qt::AlignCenter);
    grid.set_cell_text(6, 1, QStringLiteral("31"));
    // Cells are addressed by row, then column, both from 0, so in a grid of 7 × 7 the last row is
    // 6.
    EXPECT_FALSE(grid.set_cell_text(7, 0, QStringLiteral("x")));
    EXPECT_EQ(grid.cell_text(6, 1), QStringLiteral("31"));
    // A cell that was never filled reads as an empty string.
    EXPECT_EQ(grid.cell_text(3, 3), QString());
    EXPECT_EQ(grid.item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.item(6, 1)->textAlignment(), int(Qt::AlignCenter));

    QSignalSpy current(&grid, &platform::Grid::current_cell_changed);
    EXPECT_TRUE(grid.select_cell(6, 1));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.first().at(1).toInt(), 6);
    EXPECT_EQ(current.first().at(2).toInt(), 1);
    EXPECT_FALSE(grid.select_cell(-1, 0));
    // Takes away both the current cell and the selection, which Qt keeps separately.
    grid.clear_current_cell();
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_TRUE(grid.selectedItems().isEmpty());
}

TEST(Grid, CellFormattingAndClearingACell) {
    platform::Grid grid(QStringLiteral("高级表格_日期"), nullptr);
    grid.set_size(7, 7);
    grid.set_alignment(Qt::AlignCenter);
    ASSERT_TRUE(grid.set_cell_text(2, 3, QStringLiteral("8")));
    ASSERT_TRUE(grid.set_cell_bold(2, 3, true));
    ASSERT_TRUE(grid.set_cell_background(2, 3, QColor(255, 232, 186)));
    ASSERT_TRUE(grid.set_cell_text_colour(2, 3, Qt::red));
    EXPECT_TRUE(grid.item(2, 3)->font().bold());
    EXPECT_EQ(grid.item(2, 3)->background().color(), QColor(255, 232, 186));
    // An invalid colour takes the background away.
    ASSERT_TRUE(grid.set_cell_background(2, 3, QColor()));
    // The brush is gone altogether, so the cell shows the grid's own background and not a black or
    // white fill.
    EXPECT_EQ(grid.item(2, 3)->background().style(), Qt::NoBrush);

    // A cleared cell is empty; a text set in it again has none of the old formatting.
    ASSERT_TRUE(grid.clear_cell(2, 3));
    EXPECT_EQ(grid.cell_text(2, 3), QString());
    grid.set_cell_text(2, 3, QStringLiteral("9"));
    EXPECT_FALSE(grid.item(2, 3)->font().bold());
    EXPECT_NE(grid.item(2, 3)->foreground().color(), QColor(Qt::red));
    // The alignment belongs to the whole grid and not to the cell's formatting, so the new text
    // gets it again although the cell was cleared.
    EXPECT_EQ(grid.item(2, 3)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_FALSE(grid.clear_cell(7, 0));
    // Here the row is valid and the column is not: both are checked.
    EXPECT_FALSE(grid.set_cell_bold(0, 7, true));
}
