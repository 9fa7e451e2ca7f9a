// Dragging desktop panels by their title with synthetic mouse events on a shown main window.
#include <gtest/gtest.h>

#include <QTimer>

#include "layout/layout_window.h"
#include "layout/main_window_layout.h"
#include "layout/size_grip.h"
#include "platform/units/canvas.h"
#include "platform/units/splitter.h"
#include "platform/units/timer.h"

namespace {

class PanelDrag : public LayoutWindow {
protected:
    void SetUp() override {
        LayoutWindow::SetUp();
        for (const char* number : {"A", "B", "C", "D"}) add_module_panel(QString::fromUtf8(number));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The arrangement gives the frames the positions that centre_of() reads later, so it has
        // to come before any test body.
        shell::arrange_main_window();
        // Clears the calls recorded while building and arranging, so that the trace counts in the
        // tests cover the test's own actions.
        fakes::reset();
    }

    // Slots are counted from 1 here, like source_index and target_index, while panel_slots is
    // indexed from 0.
    platform::PictureLabel* title_of(int slot) const { return shell::session().panel_slots[slot - 1]->title_label(1); }

    // The middle of a unit in the main window's coordinates.
    QPoint centre_of(QWidget* unit) const { return window->mapFromGlobal(unit->mapToGlobal(unit->rect().center())); }

    // Presses the title of panel `slot` and moves on it, which starts the drag; while the drag runs the
    // pointer goes to `drop` (main window coordinates) and is released there. Each step waits for the
    // drag to have taken the one before, however busy the machine: the move once the drag runs, the
    // release once the drag's timer has looked at the pointer on the drop place.
    void drag(int slot, QPoint drop) {
        platform::PictureLabel* title = title_of(slot);
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(40, 10));
        auto* driver = new QTimer(window);
        QObject::connect(driver, &QTimer::timeout, window, [this, driver, drop, moved = false, looks = 0]() mutable {
            const int looks_now = traces_of("001_001_2001_073");
            if (!moved && named<platform::Canvas>("画板_拖动")->isVisible()) {
                QTest::mouseMove(window, drop);
                moved = true;
                looks = looks_now;
            } else if (moved && looks_now > looks) {
                QTest::mouseRelease(window, Qt::LeftButton, {}, drop);
                driver->deleteLater();
            }
        });
        driver->start(10);
        QTest::mouseMove(title, QPoint(45, 12));
    }
};

TEST_F(PanelDrag, DroppingOnAnotherPanelExchangesTheTwo) {
    const QPoint on_c = centre_of(shell::session().panel_slots[2]->shape_box());
    drag(1, on_c);
    EXPECT_EQ(slot_numbers(), (QStringList{"C", "B", "A", "D"}));
    EXPECT_EQ(shell::panel_drag().source_index, 1);
    EXPECT_EQ(shell::panel_drag().target_index, 3);
    EXPECT_EQ(shell::panel_drag().title_state, 0);
    // Picture, frame and timer are put away, and the new order is laid out.
    EXPECT_TRUE(named<platform::Canvas>("画板_拖动")->isHidden());
    EXPECT_EQ(named<platform::Timer>("时钟_虚线框")->interval(), 0);
    for (const auto& side : shell::session().dash_frame_sides) {
        ASSERT_NE(side, nullptr);
        EXPECT_TRUE(side->isHidden());
    }
    // C now heads the order, so its frame must stand at the top left of the panel area.
    EXPECT_EQ(shell::session().panel_slots[0]->shape_box()->pos(), QPoint(0, 0));
    EXPECT_EQ(traces_of("001_001_2001_072"), 2);
    EXPECT_GE(traces_of("001_001_2001_073"), 1);
    EXPECT_EQ(traces_of("001_001_2002_020"), 2);
}

TEST_F(PanelDrag, DroppingOnTheRightColumnMovesTheDraggedPanelThere) {
    drag(2, centre_of(shell::session().panel_slots[3]->shape_box()));
    EXPECT_EQ(slot_numbers(), (QStringList{"A", "D", "C", "B"}));
    // The last panel's frame is a child of the main window and the others are children of the
    // scrolled canvas, so an exchange with the last slot has to swap parents as well as positions.
    EXPECT_EQ(shell::session().panel_slots[3]->shape_box()->parentWidget(), window);
    EXPECT_EQ(shell::session().panel_slots[1]->shape_box()->parentWidget(), named<QWidget>("画板_外形框_显示画板"));
}

TEST_F(PanelDrag, DroppingOnTheDatePanelOrOnItselfChangesNothing) {
    drag(1, centre_of(named<QWidget>("外形框_日期")));
    EXPECT_EQ(slot_numbers(), (QStringList{"A", "B", "C", "D"}));
    // The date panel is not a slot, so no target is found. Dropping a panel on itself does find
    // one, equal to the source, and still leaves the order alone.
    EXPECT_EQ(shell::panel_drag().target_index, -1);

    drag(1, centre_of(shell::session().panel_slots[0]->shape_box()));
    EXPECT_EQ(slot_numbers(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(shell::panel_drag().target_index, 1);
    // The recorder is not reset between the two drags, so this count covers both.
    EXPECT_EQ(traces_of("001_001_2002_020"), 0);
}

TEST_F(PanelDrag, AMoveAlongOneAxisOnlyDoesNotStartADrag) {
    platform::PictureLabel* title = title_of(1);
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseMove(title, QPoint(50, 10));
    // Differs from the previous move on both axes but from the press point at 40, 10 only
    // vertically, so the test also fixes that the distance is measured from the press.
    QTest::mouseMove(title, QPoint(40, 14));
    EXPECT_EQ(shell::panel_drag().title_state, 1);
    EXPECT_EQ(traces_of("001_001_2001_072"), 0);
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(40, 14));
    EXPECT_EQ(shell::panel_drag().title_state, 0);
}

TEST_F(PanelDrag, NothingIsLiftedWhenNoPanelIsUnderThePointer) {
    // No release is queued here, so the call has to return by itself when it finds no panel.
    shell::drag_panel(window->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(shell::panel_drag().source_index, -1);
    EXPECT_TRUE(named<platform::Canvas>("画板_拖动")->isHidden());
    EXPECT_EQ(named<platform::Timer>("时钟_虚线框")->interval(), 0);
}

TEST_F(PanelDrag, TheGripSizesTheWindowFromItsBottomRightCorner) {
    auto* grip = named<platform::Canvas>("画板_状态条");
    const QSize before = window->size();
    // Taken in window coordinates before the press, since the grip itself moves with the corner
    // while the window is being sized.
    const QPoint press = window->mapFromGlobal(grip->mapToGlobal(QPoint(5, 5)));
    const QPoint release = press + QPoint(60, 40);
    QTimer::singleShot(30, window, [this, release] { QTest::mouseMove(window, release); });
    QTimer::singleShot(90, window, [this, release] { QTest::mouseRelease(window, Qt::LeftButton, {}, release); });
    // The press alone starts the sizing and returns after the queued release, hence the timers
    // above it.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->size(), before + QSize(60, 40));
    EXPECT_EQ(grip->geometry(), QRect(window->width() - 14, window->height() - 16, 14, 16));
}

}  // namespace
