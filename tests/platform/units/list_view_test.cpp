/*
 * Exercises the list unit from both sides: through its C++ methods and through the C functions of
 * the SDK, which address it by window handle and pass text as GBK bytes. The list has three views
 * over the same rows, and switching between them must keep rows, images and selection. Further
 * tests cover the layout of icon captions, columns that fit themselves to their contents, the
 * return values for bad handles and rows, and the row number carried by click signals. Checks that
 * depend on layout show the window first and measure with the view's own font.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

#include "double_click.h"
#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"

using platform::ListView;

namespace {

// Gives each picture its own shade of red: 0, 40, 80 and so on. The shade must stay within 255, so
// at most seven pictures can be made this way.
platform::ImageList images_of(QSize size, int count) {
    platform::ImageList images(size);
    for (int i = 0; i < count; ++i) {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(QColor(i * 40, 0, 0));
        images.append(picture);
    }
    return images;
}

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() : list(QStringLiteral("超级列表框_快捷方式"), &window) {
        window.resize(400, 300);
        list.setGeometry(0, 0, 400, 300);
        // The SDK functions know the list only by this number, so it is fetched once for all
        // tests.
        handle = platform::window_handle(&list);
    }

    // Adds a row through the SDK, as the plug-ins do.
    int32_t add(const QString& caption, int32_t image, int32_t value) {
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid for the whole call.
        return orv_list_add_item(handle, platform::to_gbk(caption).constData(), image, value);
    }

    // Returns a point in the coordinates of the current view's viewport. Clicks must therefore be
    // sent to that viewport, and only after set_view has chosen the view.
    QPoint centre_of(int row) const {
        QAbstractItemView* shown = list.current_view();
        return shown->visualRect(shown->model()->index(row, 0)).center();
    }

    // The window comes first so that it is destroyed last: the list is its child and must detach
    // itself before the window deletes its children.
    QWidget window;
    ListView list;
    int32_t handle = 0;
};

}  // namespace

TEST_F(ListViewTest, ThreeViewsShowTheSameRowsAndSelection) {
    list.set_large_images(images_of(QSize(32, 32), 3));
    list.set_small_images(images_of(QSize(16, 16), 3));
    list.add_column(QStringLiteral("序号"), 40);
    list.add_column(QStringLiteral("员工"), 80);
    list.add_column(QStringLiteral("时长"), 60);
    list.add_item(QStringLiteral("1"), 0, 11);
    list.add_item(QStringLiteral("2"), 2, 12);
    list.set_item_text(1, 2, QStringLiteral("1.5小时"));
    // The row is selected before any switch, so each view below has to take the selection over.
    list.select_row(1);

    const struct {
        ListView::View view;
        QSize icon;
    } views[] = {{ListView::View::large_icons, QSize(32, 32)},
                 {ListView::View::report, QSize(16, 16)},
                 {ListView::View::small_icons, QSize(16, 16)}};
    for (const auto& v : views) {
        list.set_view(v.view);
        QAbstractItemView* shown = list.current_view();
        EXPECT_EQ(shown->model()->rowCount(), 2);
        EXPECT_EQ(shown->model()->index(1, 2).data().toString(), QStringLiteral("1.5小时"));
        // The two image lists differ in size, so the size of the pixmap tells which one the view
        // uses: 32 for large icons, 16 for the report and small icons.
        EXPECT_EQ(shown->model()->index(1, 0).data(Qt::DecorationRole).value<QPixmap>().size(), v.icon);
        EXPECT_TRUE(shown->selectionModel()->isRowSelected(1, QModelIndex()));
        EXPECT_EQ(list.selected_row(), 1);
    }
    // The current view shows small icons and has no header, but its model still knows the column
    // captions.
    EXPECT_EQ(list.current_view()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("时长"));
}

TEST_F(ListViewTest, IconViewsShowCaptionsOfSixChineseCharactersWholeOnOneLine) {
    // The shortcuts panel's list: large and small icons, captions set by a plug-in.
    list.setGeometry(0, 0, 376, 109);
    list.set_large_images(images_of(QSize(32, 32), 2));
    list.set_small_images(images_of(QSize(16, 16), 2));
    const QStringList captions{QStringLiteral("出售房源登记"), QStringLiteral("客户登记"),
                               QStringLiteral("二手房源出售登记与查询"), QStringLiteral("日程")};
    for (const QString& caption : captions) list.add_item(caption, 1, 0);
    window.show();
    for (const ListView::View view : {ListView::View::large_icons, ListView::View::small_icons}) {
        list.set_view(view);
        QAbstractItemView* shown = list.current_view();
        const QFontMetrics metrics = shown->fontMetrics();
        const int icon = view == ListView::View::large_icons ? 32 : 16;
        // Room for the caption: below the icon, or beside it.
        const int beside = view == ListView::View::large_icons ? 0 : icon;
        // All rectangles are collected first, because each item is compared with the ones after
        // it.
        QList<QRect> items;
        for (int row = 0; row < captions.size(); ++row) items << shown->visualRect(shown->model()->index(row, 0));
        SCOPED_TRACE(int(view));
        for (int row = 0; row < captions.size(); ++row) {
            // The limit is measured in the view's font, so the test holds whatever font the
            // machine provides.
            const int caption = metrics.horizontalAdvance(captions.at(row));
            // Up to six characters the caption shows whole; the long one is cut to the cell.
            if (captions.at(row).size() <= 6)
                EXPECT_GT(items.at(row).width(), beside + caption) << row;
            else
                EXPECT_LT(items.at(row).width(), beside + caption);
            // One line of text.
            EXPECT_LT(items.at(row).height(), (beside == 0 ? icon : 0) + 2 * metrics.height()) << row;
            // Starting at row + 1 compares each pair once and never an item with itself.
            for (int other = row + 1; other < captions.size(); ++other)
                EXPECT_FALSE(items.at(row).intersects(items.at(other))) << row << " " << other;
        }
        // The first two share a line.
        EXPECT_EQ(items.at(1).top(), items.at(0).top());
        EXPECT_GT(items.at(1).left(), items.at(0).right());
    }
}

TEST_F(ListViewTest, ColumnsFittedToTheirContentsFollowNewRowsAndTheViewsWidth) {
    list.set_view(ListView::View::report);
    // The widths of 0 given here are overridden once the columns fit their contents.
    list.add_column(QStringLiteral("序号"), 0);
    list.add_column(QStringLiteral("员工"), 0);
    list.add_column(QStringLiteral("时长"), 0);
    list.set_columns_fit_contents(true);
    window.show();
    QAbstractItemView* report = list.current_view();
    const QFontMetrics metrics = report->fontMetrics();
    // With no rows yet, the header caption alone sets the width.
    EXPECT_GT(list.column_width(1), metrics.horizontalAdvance(QStringLiteral("员工")));

    const int row = list.add_item(QStringLiteral("1"), 0, 0);
    list.set_item_text(row, 1, QStringLiteral("欧阳建华欧阳建华"));
    list.set_item_text(row, 2, QStringLiteral("12.25小时"));
    // The column has grown with the text, without a further call to fit it.
    EXPECT_GT(list.column_width(1), metrics.horizontalAdvance(QStringLiteral("欧阳建华欧阳建华")));
    const auto total = [this] { return list.column_width(0) + list.column_width(1) + list.column_width(2); };
    EXPECT_EQ(total(), report->viewport()->width());  // the last column takes the room left

    list.setGeometry(0, 0, 120, 300);
    // Lets pending layout events run, so the widths are read after the list has adapted to its new
    // size.
    QCoreApplication::processEvents();
    EXPECT_GT(list.column_width(2), metrics.horizontalAdvance(QStringLiteral("12.25小时")));
    EXPECT_GT(total(), report->viewport()->width());  // too narrow: nothing shrinks below its contents
    list.setGeometry(0, 0, 400, 300);
    QCoreApplication::processEvents();
    // Widening the list again brings the columns back to filling the viewport exactly, so the
    // overflow at 120 pixels leaves nothing behind.
    EXPECT_EQ(total(), report->viewport()->width());
}

TEST_F(ListViewTest, SdkFunctionsReadAndWriteRowsByHandle) {
    // The result is the index of the new row, counted from 0.
    EXPECT_EQ(add(QStringLiteral("日程管理"), 3, 101), 0);
    EXPECT_EQ(add(QStringLiteral("客户"), 4, 102), 1);
    // The list has no columns at this point, yet a text for column 1 is stored and can be read
    // back below.
    EXPECT_EQ(orv_list_set_sub_item(handle, 1, 1, platform::to_gbk(QStringLiteral("张三")).constData()), 1);
    EXPECT_EQ(orv_list_count(handle), 2);
    EXPECT_EQ(orv_list_item_value(handle, 1), 102);
    EXPECT_EQ(orv_list_item_image(handle, 0), 3);
    EXPECT_EQ(platform::from_gbk(orv_list_item_text(handle, 1, 0)), QStringLiteral("客户"));
    EXPECT_EQ(platform::from_gbk(orv_list_item_text(handle, 1, 1)), QStringLiteral("张三"));
    // A column beyond the last text of an existing row gives an empty string. A bad row or a
    // negative column gives null instead, so callers must tell the two apart.
    EXPECT_STREQ(orv_list_item_text(handle, 1, 5), "");

    EXPECT_EQ(orv_list_selected(handle), -1);
    EXPECT_EQ(orv_list_select(handle, 1), 1);
    EXPECT_EQ(orv_list_selected(handle), 1);
    // A row of -1 is a valid request that clears the selection, hence the 1 for success.
    EXPECT_EQ(orv_list_select(handle, -1), 1);
    EXPECT_EQ(orv_list_selected(handle), -1);

    EXPECT_EQ(orv_list_delete_item(handle, 0), 1);
    // Deleting row 0 moves the later rows up, so the value 102 is now found at row 0. Row numbers
    // kept from before a deletion are no longer valid.
    EXPECT_EQ(orv_list_item_value(handle, 0), 102);
    EXPECT_EQ(orv_list_clear(handle), 1);
    EXPECT_EQ(orv_list_count(handle), 0);

    EXPECT_EQ(orv_list_add_column(handle, "a", 50), 0);
    EXPECT_EQ(orv_list_add_column(handle, "b", 50), 1);
    EXPECT_EQ(orv_list_clear_columns(handle), 1);
    // Clearing the rows and clearing the columns are separate calls.
    EXPECT_EQ(list.column_count(), 0);
}

TEST_F(ListViewTest, SdkFunctionsRefuseBadHandlesAndRows) {
    add(QStringLiteral("一"), 0, 1);
    QWidget not_a_list;
    const int32_t other = platform::window_handle(&not_a_list);
    // The handles are zero, a negative number, the handle of a widget that is not a list, and a
    // number that belongs to no window. The third one shows that the kind of widget is checked as
    // well as its existence.
    for (int32_t bad : {0, -3, other, 987654}) {
        EXPECT_EQ(orv_list_count(bad), -1);
        EXPECT_EQ(orv_list_add_item(bad, "x", 0, 0), -1);
        // Functions that return an index or count fail with -1, those that report success fail
        // with 0.
        EXPECT_EQ(orv_list_clear(bad), 0);
        EXPECT_EQ(orv_list_selected(bad), -1);
    }
    EXPECT_EQ(orv_list_item_text(handle, 1, 0), nullptr);
    EXPECT_EQ(orv_list_item_text(handle, 0, -1), nullptr);
    EXPECT_EQ(orv_list_item_image(handle, 1), -1);
    // A bad row reads as 0, which can't be told from a stored value of 0; callers that need the
    // difference must check the row against the count.
    EXPECT_EQ(orv_list_item_value(handle, -1), 0);
    EXPECT_EQ(orv_list_set_sub_item(handle, 1, 1, "x"), 0);
    EXPECT_EQ(orv_list_delete_item(handle, 1), 0);
    EXPECT_EQ(orv_list_select(handle, 1), 0);
}

TEST_F(ListViewTest, ReturnedTextStaysValidWhileAnotherListIsRead) {
    ListView other(QStringLiteral("超级列表框_复制"), &window);
    const int32_t other_handle = platform::window_handle(&other);
    add(QStringLiteral("第一"), 0, 1);
    other.add_item(QStringLiteral("第二"), 0, 2);

    const char* first = orv_list_item_text(handle, 0, 0);
    // Both pointers are fetched before either is decoded. If the two lists shared one text buffer,
    // the first pointer would now show the second list's text.
    const char* second = orv_list_item_text(other_handle, 0, 0);
    EXPECT_EQ(platform::from_gbk(first), QStringLiteral("第一"));
    EXPECT_EQ(platform::from_gbk(second), QStringLiteral("第二"));
}

TEST_F(ListViewTest, DoubleAndRightClicksCarryTheRow) {
    list.set_view(ListView::View::report);
    list.add_column(QStringLiteral("名称"), 200);
    list.add_item(QStringLiteral("一"), 0, 1);
    list.add_item(QStringLiteral("二"), 0, 2);
    window.show();
    QSignalSpy double_clicked(&list, &ListView::double_clicked);
    QSignalSpy right_clicked(&list, &ListView::right_clicked);

    QWidget* viewport = list.current_view()->viewport();
    // A click followed by a double-click must give a single notification, not one for each press.
    double_click(viewport, centre_of(1));
    ASSERT_EQ(double_clicked.count(), 1);
    EXPECT_EQ(double_clicked.first().at(0).value<ListView*>(), &list);
    EXPECT_EQ(double_clicked.first().at(1).toInt(), 1);

    QTest::mouseClick(viewport, Qt::RightButton, {}, centre_of(0));
    ASSERT_EQ(right_clicked.count(), 1);
    EXPECT_EQ(right_clicked.first().at(1).toInt(), 0);
    // A right-click also selects the row under the pointer, so a menu opened from the signal acts
    // on the row it was opened for.
    EXPECT_EQ(list.selected_row(), 0);

    // Two rows at the top of a list 300 pixels high leave y = 280 empty, and the signal then
    // carries -1 in place of a row.
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(100, 280));
    ASSERT_EQ(right_clicked.count(), 2);
    EXPECT_EQ(right_clicked.last().at(1).toInt(), -1);
}
