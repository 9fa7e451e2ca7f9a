// The online list drawn on the main window's canvases, its links, the ranking and the other-login clock.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "db/db_fixture.h"
#include "desktop/online_geometry.h"
#include "desktop/online_users.h"
#include "desktop/other_login_clock.h"
#include "fake_recorder.h"
#include "platform/units/bar.h"
#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/window/key_state.h"
#include "service-plugins/message_box_answerer.h"
#include "session/main_window_design.h"
#include "session/session.h"

namespace {

// Draws the online list on a real main window and checks it from outside, by canvas pixels, cursor
// shapes, text boxes and the recorded plugin calls. A draw looks up the employees named in a text,
// keeps those found in the shared list state together with the longest name's length, and paints
// them. The pointer and click handlers work on what was drawn, so the tests draw before they move
// or click. Session and list state outlive a single test, which is why the fixture sets them
// afresh. The ranking and the other-login clock are tested on the same window.
class OnlineUsers : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        database.load_demo();
        // The first entry is the user's own employee number, which comes back as the sender in the
        // calls for mail.
        shell::session().user_record = QStringList{QStringLiteral("1001"), QStringLiteral("token")};
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        // These units belong to the window just built, so they are fetched after it and are valid
        // only as long as it lives.
        area = shell::units().画板_底画板;
        list = shell::units().画板_在线列表;
        horizontal = shell::units().多功能条_横向滚动条_在线;
        vertical = shell::units().多功能条_纵向滚动条_在线;
        corner = shell::units().标签_遮盖标签;
        // The state is shared by the whole program and could still hold the rows of the previous
        // test.
        shell::online_list_state().rows.clear();
        shell::online_list_state().name_length = 0;
    }
    // Runs before the fixture's members are destroyed, so the shared pointer is cleared while the
    // window still exists.
    void TearDown() override { shell::set_main_window(nullptr); }

    // In the refresh's colours.
    void draw(const QString& text) {
        // The text holds employee numbers joined by "|". Colour values have red in the lowest
        // byte: 0xFF8080 is red 128, green 128, blue 255, the colour that odd_row() starts from.
        // The rows go straight into the shared state, where the mouse handlers find them.
        shell::draw_online_list(shell::session().connection_handle, text, area, list, horizontal, vertical, corner,
                                platform::colour_from_value(0xFF8080), platform::colour_from_value(0xECECEC),
                                shell::online_list_state().rows);
    }
    // The refresh's odd rows as drawn: lightened so that the dark-blue links read on them.
    static QColor odd_row() { return shell::readable_row_colour(QColor(128, 128, 255), QColor(0, 0, 128)); }

    std::unique_ptr<platform::Window> window;
    platform::Canvas* area = nullptr;
    platform::Canvas* list = nullptr;
    platform::Bar* horizontal = nullptr;
    platform::Bar* vertical = nullptr;
    platform::PictureLabel* corner = nullptr;
};

TEST_F(OnlineUsers, EmployeesWithoutAStaffRecordAreLeftOutKeepingNumbersAndNamesPaired) {
    draw(QStringLiteral("1001|9999|1002|8888"));
    EXPECT_EQ(shell::online_list_state().rows, QStringList({QStringLiteral("1001"), QStringLiteral("1002")}));
    // Names of the demo staff are two or three Chinese characters: 4 or 6 GBK bytes.
    EXPECT_GE(shell::online_list_state().name_length, 4);
    const QImage picture = list->snapshot();
    // Row 1 in the odd-row colour, row 2 in the even-row colour (inside the boxes, left of any text).
    EXPECT_EQ(picture.pixelColor(3, 10), odd_row());
    // Rows are 23 pixels apart, so y = 33 lies 10 pixels into the second row, just as y = 10 does
    // in the first.
    EXPECT_EQ(picture.pixelColor(3, 33), QColor(236, 236, 236));
    const auto lookups = fakes::calls_of(QStringLiteral("外部接口_单项查询"));
    // One lookup for each number in the text, including the two without a record; those are
    // dropped only after the lookup finds nothing.
    ASSERT_EQ(lookups.size(), 4u);
    EXPECT_EQ(lookups.at(1).arguments.at(1), QStringLiteral("select * from personnel_file where `员工编号`='9999'"));
}

TEST_F(OnlineUsers, TheSameListIsNotDrawnAgainButADifferentTextSizeOrColourIs) {
    // A mark on the canvas tells whether the next drawing cleared it.
    const auto mark = [this] {
        list->set_pen_colour(Qt::green);
        list->set_fill_colour(Qt::green);
        // The square lies in the empty left part of row 1, where a new drawing paints the row's
        // colour over it. Pixel (4, 4) is inside it.
        list->rectangle({2, 2}, {8, 8});
    };
    const auto marked = [this] { return list->snapshot().pixelColor(4, 4) == QColor(Qt::green); };

    draw(QStringLiteral("1001|1002"));
    mark();
    ASSERT_TRUE(marked());
    draw(QStringLiteral("1001|1002"));
    EXPECT_TRUE(marked()) << "the same list drawn again";
    // The rows are still complete although the painting was skipped.
    EXPECT_EQ(shell::online_list_state().rows, QStringList({QStringLiteral("1001"), QStringLiteral("1002")}));

    draw(QStringLiteral("1002|1001"));
    EXPECT_FALSE(marked()) << "another order";
    EXPECT_EQ(list->snapshot().pixelColor(4, 4), odd_row());

    mark();
    // The text stays the same here, so it is the area's new width alone that calls for another
    // drawing.
    area->resize(area->width() + 40, area->height());
    draw(QStringLiteral("1002|1001"));
    EXPECT_FALSE(marked()) << "another size";

    mark();
    // Takes the rows of this one call, so that the shared state is not its target.
    QStringList scratch;
    shell::draw_online_list(shell::session().connection_handle, QStringLiteral("1002|1001"), area, list, horizontal,
                            vertical, corner, Qt::white, Qt::white, scratch);
    EXPECT_FALSE(marked()) << "other colours";
}

TEST_F(OnlineUsers, ABurstOfResizesDrawsOnceFromTheEventLoopUnlessAnotherDrawCameFirst) {
    // A redraw after a resize fetches the list of employees itself, through this plugin function,
    // instead of getting a text from the caller.
    fakes::set_answer(QStringLiteral("外部接口_精灵_取在线员工列表"), QStringLiteral("1001|1002"));
    // The number of lookups tells how often the list was drawn, since a draw makes one for each
    // employee in its text.
    const auto lookups = [] { return fakes::calls_of(QStringLiteral("外部接口_单项查询")).size(); };
    shell::redraw_online_list_after_resize();
    shell::redraw_online_list_after_resize();
    // The requests are merely noted so far; drawing waits for the event loop.
    EXPECT_EQ(lookups(), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(lookups(), 2u);  // one draw, one lookup per employee
    // Drawn in the size handler's colours: the skin's background on odd rows, white on even ones.
    EXPECT_EQ(list->snapshot().pixelColor(3, 33), QColor(Qt::white));

    shell::redraw_online_list_after_resize();
    draw(QStringLiteral("1001"));
    QCoreApplication::processEvents();
    // The two lookups from before and one for the single employee drawn now. Had the pending
    // redraw run as well, its two employees would have made it five.
    EXPECT_EQ(lookups(), 3u);  // the pending redraw gave way to the draw that came first
    EXPECT_EQ(list->snapshot().pixelColor(3, 10), odd_row());
}

TEST_F(OnlineUsers, EveryTextKeepsToItsColumnAndTheLinksAnswerTheirWholeText) {
    // Names of two, three and four Chinese characters.
    database.execute(QStringLiteral("update personnel_file set `姓名`='欧阳建华' where `员工编号`='1003'"));
    draw(QStringLiteral("1001|1002|1003|1005"));
    // Three boxes for each row, in the order name, short message, mail; row r starts at index 3 *
    // r.
    const QList<QRect> boxes = shell::online_text_boxes();
    ASSERT_EQ(boxes.size(), 3 * shell::online_list_state().rows.size());
    ASSERT_EQ(shell::online_list_state().rows.size(), 4);
    // The four characters of the changed name take two GBK bytes each, and the longest name sets
    // the width of the name column for all rows.
    EXPECT_EQ(shell::online_list_state().name_length, 8);
    for (int row = 0; row < 4; ++row) {
        const QRect name = boxes.at(3 * row);
        const QRect message = boxes.at(3 * row + 1);
        const QRect mail = boxes.at(3 * row + 2);
        SCOPED_TRACE(row);
        EXPECT_EQ(message.size(), list->text_extent(QStringLiteral("短消息")));
        EXPECT_GE(name.left(), 0);
        EXPECT_LT(name.right(), message.left());
        EXPECT_LT(message.right(), mail.left());
        EXPECT_LE(mail.right(), list->width());
        for (const QRect& box : {name, message, mail}) {
            // Rows are 23 pixels apart but their boxes are 24 high, so neighbours share a border
            // line. Row index 2 reaches from 46 to 70.
            EXPECT_GE(box.top(), 23 * row);
            EXPECT_LE(box.bottom(), 23 * row + 24);
        }
        // The pointer turns into the hand over every part of a link's text.
        const int y = message.center().y();
        for (const QRect& link : {message, mail}) {
            // Both ends and the middle are tried, because a link area computed from column units
            // can be off at the ends while its centre still answers.
            for (const int x : {link.left() + 1, link.center().x(), link.right() - 1}) {
                shell::on_online_pointer_moved(x, y);
                EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor) << x;
            }
        }
        shell::on_online_pointer_moved((name.left() + name.right()) / 2, y);
        EXPECT_EQ(list->cursor().shape(), Qt::ArrowCursor);
    }
    // A click on the last pixel of "短消息" still sends a short message.
    const QRect message = boxes.at(1);
    shell::on_online_pointer_moved(message.right() - 1, message.center().y());
    // The right end of the first link is where a misplaced boundary would send a mail instead, so
    // both kinds of call are checked.
    shell::on_online_click(message.right() - 1, message.center().y());
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_发送短消息")).size(), 1u);
    EXPECT_TRUE(fakes::calls_of(QStringLiteral("外部接口_发送邮件")).empty());
}

TEST_F(OnlineUsers, AnEmptyTextGivesAnEmptyListOfTheAreasSize) {
    draw(QString());
    EXPECT_TRUE(shell::online_list_state().rows.isEmpty());
    EXPECT_EQ(shell::online_list_state().name_length, 0);
    // Without rows the list canvas still covers the area instead of shrinking to nothing.
    EXPECT_EQ(list->size(), area->size());
    EXPECT_TRUE(horizontal->isHidden());
    EXPECT_TRUE(vertical->isHidden());
    EXPECT_TRUE(corner->isHidden());
}

TEST_F(OnlineUsers, ManyRowsShowTheVerticalBar) {
    QStringList everyone;
    // Twenty-six numbers at 23 pixels a row come to roughly 600 pixels if all of them have a staff
    // record, more than the area is high.
    for (int number = 1001; number <= 1026; ++number) everyone << QString::number(number);
    draw(everyone.join(QLatin1Char('|')));
    EXPECT_GT(list->height(), area->height());
    EXPECT_FALSE(vertical->isHidden());
}

TEST_F(OnlineUsers, AClickOnALinkSendsToThatRowsEmployeeWithTheWindowGuarded) {
    draw(QStringLiteral("1001|1002"));
    // The column unit: "j" or half a Chinese character, whichever is wider.
    const int w = shell::online_unit(list->text_extent(QStringLiteral("j")).width(),
                                     list->text_extent(QStringLiteral("中")).width());
    const int h = list->text_extent(QStringLiteral("j")).height();
    // Row 2 starts at 23, the text is centred in a height of 24, and half the text height leads to
    // its middle. For a height of 14 this is 23 + 5 + 7 = 35.
    const int y = 23 + (24 - h) / 2 + h / 2;  // row 2
    const int m = shell::online_list_state().name_length;
    // Counted in column units, the links follow the name column: m + 7 lies in the short message
    // and m + 17 in the mail. With names of 6 bytes these are columns 13 and 23.
    shell::on_online_pointer_moved((m + 17) * w, y);
    EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
    shell::on_online_click((m + 17) * w, y);
    const auto mails = fakes::calls_of(QStringLiteral("外部接口_发送邮件"));
    ASSERT_EQ(mails.size(), 1u);
    // Own number second and recipient last: the recipient is 1002, the employee of the row
    // clicked.
    EXPECT_EQ(mails.front().arguments,
              QStringList({QString::number(shell::session().connection_handle), QStringLiteral("1001"),
                           QStringLiteral("1007"), QStringLiteral("1002")}));

    // One row height further up is row 1, so the recipient has to change to 1001.
    shell::on_online_pointer_moved((m + 7) * w, y - 23);
    shell::on_online_click((m + 7) * w, y - 23);
    const auto messages = fakes::calls_of(QStringLiteral("外部接口_发送短消息"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().arguments.at(3), QStringLiteral("1001"));
    EXPECT_EQ(messages.front().arguments.at(2), QStringLiteral("1004"));
    EXPECT_EQ(messages.front().arguments.at(10), QStringLiteral("1004"));

    // Off the links the pointer is the default one and a click sends nothing.
    shell::on_online_pointer_moved(2, y);
    EXPECT_EQ(list->cursor().shape(), Qt::ArrowCursor);
    shell::on_online_click(2, y);
    // The total is still the one mail and the one short message from above.
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_发送邮件")).size() +
                  fakes::calls_of(QStringLiteral("外部接口_发送短消息")).size(),
              2u);
    // The guard set around a click has to be released again, or later clicks would be ignored.
    EXPECT_FALSE(shell::online_list_state().click_guard);
}

TEST_F(OnlineUsers, TheRankingListsTheLongestOnlineTimes) {
    // Names in the ranking come from this plugin function, so with a fixed answer every row shows
    // the same name.
    fakes::set_answer(QStringLiteral("外部接口_精灵_取员工姓名"), QStringLiteral("某人"));
    // In milliseconds, a little more than a day: 90000000 / 86400000 is about 1.04 days.
    database.execute(QStringLiteral("update gly set `个性设置_在线时长`=90000000 where `管理员`='1005'"));
    auto* ranking = shell::units().超级列表框_时长;
    window->show();
    shell::on_ranking_button();
    const int accounts = database.single(QStringLiteral("select count(*) from gly")).toInt();
    // The ranking stops at ten accounts and is shorter when there are fewer.
    ASSERT_EQ(ranking->count(), std::min(accounts, 10));
    // Three titled columns, each as wide as its title and texts; together they fill the list.
    QAbstractItemView* report = ranking->current_view();
    ASSERT_EQ(ranking->column_count(), 3);
    const QFontMetrics metrics = report->fontMetrics();
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        const QString title = report->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(title,
                  QStringList({QStringLiteral("序号"), QStringLiteral("员工"), QStringLiteral("时长")}).at(column));
        int widest = metrics.horizontalAdvance(title);
        for (int row = 0; row < ranking->count(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(ranking->item_text(row, column)));
        // Strictly wider than the widest text, so some space is left beside it.
        EXPECT_GT(ranking->column_width(column), widest) << column;
        total += ranking->column_width(column);
    }
    EXPECT_GE(total, report->viewport()->width());
    EXPECT_EQ(ranking->item_text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(ranking->item_text(0, 1), QStringLiteral("某人"));
    // Read from the database rather than taken from the update above, so the check holds even if
    // another account has been online longer.
    const QString top = database.single(QStringLiteral("select max(`个性设置_在线时长`) from gly"));
    EXPECT_EQ(ranking->item_text(0, 2), shell::online_duration_text(top.toLongLong()));
    // The first name looked up belongs to the account with the longest time, so the lookups start
    // at the top of the ranking.
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_精灵_取员工姓名")).front().arguments.at(1),
              database.single(QStringLiteral("select `管理员` from gly order by `个性设置_在线时长` desc limit 1")));
}

TEST_F(OnlineUsers, TheOtherLoginAddressShowsOnlyWhileTheThreeKeysAreHeld) {
    // Has to be installed before the first key press, because the clock asks the tracked keys and
    // presses made earlier would be unknown.
    platform::track_keys(*QCoreApplication::instance());
    shell::session().other_login_address = QStringLiteral("10.1.2.3");
    service_plugin_tests::MessageBoxAnswerer answerer;
    QTest::keyPress(window.get(), Qt::Key_K);
    QTest::keyPress(window.get(), Qt::Key_P);
    shell::on_other_login_clock_tick();
    // Gives a message box opened with a delay the time to appear, so that the empty result means
    // something.
    QTest::qWait(30);
    EXPECT_TRUE(answerer.seen().empty());
    QTest::keyPress(window.get(), Qt::Key_V);
    // The third key by itself shows nothing; it is the next tick that finds all three held and
    // opens the box.
    shell::on_other_login_clock_tick();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen().front().text, QStringLiteral("另一登入ip客户地址：10.1.2.3"));
    EXPECT_EQ(answerer.seen().front().title, QStringLiteral("信息："));
    // The tracked key state is shared, so keys left pressed would still count as held in later
    // tests.
    for (Qt::Key key : {Qt::Key_K, Qt::Key_P, Qt::Key_V}) QTest::keyRelease(window.get(), key);
}

}  // namespace
