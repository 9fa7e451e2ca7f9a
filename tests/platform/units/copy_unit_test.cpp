/*
 * Copies units at run time from a template widget and compares copy and template. A copy takes
 * over the kind, properties, parent and place, but not the contents: child units, list rows and
 * drawings stay behind. Signals are the subtle part: a handler connected to the template alone
 * also hears its copies, and the source argument tells which unit was meant. The templates are
 * created with new and belong to their parent, which deletes them at the end of the test.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "double_click.h"
#include "platform/units/canvas.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/window/window_registry.h"

using platform::copy_unit;

TEST(CopyUnit, CopyHasTheTemplatesKindPropertiesAndPlaceButStartsHidden) {
    QWidget canvas_area;
    auto* frame = new platform::ShapeBox(QStringLiteral("外形框_复制"), &canvas_area);
    frame->setGeometry(8, 8, 245, 128);
    frame->set_line_colour(QColor(1, 2, 3));
    frame->set_background_colour(QColor(4, 5, 6));
    auto* list = new platform::ListView(QStringLiteral("超级列表框_复制"), frame);
    list->add_column(QStringLiteral("标题"), 120);
    list->add_item(QStringLiteral("行"), 0, 1);
    // The parent is visible before the copy is made, so the later isVisible() check finds the
    // copy's own hidden state and not that of a hidden parent.
    canvas_area.show();

    platform::ShapeBox* frame_copy = copy_unit(frame);
    ASSERT_NE(frame_copy, nullptr);
    EXPECT_EQ(frame_copy->parentWidget(), &canvas_area);
    EXPECT_EQ(frame_copy->objectName(), QStringLiteral("外形框_复制"));
    EXPECT_EQ(frame_copy->geometry(), QRect(8, 8, 245, 128));
    EXPECT_EQ(frame_copy->line_colour(), QColor(1, 2, 3));
    EXPECT_EQ(frame_copy->background_colour(), QColor(4, 5, 6));
    EXPECT_FALSE(frame_copy->isVisible());
    // Each copy has a window handle of its own, so code that works by handle can tell it from the
    // template.
    EXPECT_NE(platform::window_handle(frame_copy), platform::window_handle(frame));
    // The list inside the frame is not copied along; a nested unit needs its own copy_unit call.
    EXPECT_TRUE(frame_copy->children().isEmpty());

    platform::ListView* list_copy = copy_unit(list);
    EXPECT_EQ(list_copy->column_count(), 1);
    // Columns belong to the list's set-up and are copied, rows are contents and are not.
    EXPECT_EQ(list_copy->count(), 0);

    QWidget not_a_unit;
    // A plain QWidget is none of the kinds that can be copied, and the result is null.
    EXPECT_EQ(copy_unit(&not_a_unit), nullptr);
}

TEST(CopyUnit, CopiesRaiseTheTemplatesNotificationsAsThemselves) {
    QWidget window;
    window.resize(300, 200);
    auto* title = new platform::PictureLabel(QStringLiteral("标签_复制_中"), &window);
    title->setGeometry(0, 0, 100, 22);
    QList<platform::PictureLabel*> pressed_labels;
    // The only connection is made on the template, before any copy exists.
    QObject::connect(title, &platform::PictureLabel::mouse_pressed,
                     [&](platform::PictureLabel* source, Qt::MouseButton, QPoint) { pressed_labels.append(source); });

    platform::PictureLabel* copy = copy_unit(title);
    // A copy of a copy must still reach the first template's handler, through two generations.
    platform::PictureLabel* copy_of_copy = copy_unit(copy);
    copy->show();
    copy_of_copy->show();
    window.show();

    QTest::mousePress(copy, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mousePress(copy_of_copy, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(pressed_labels, (QList<platform::PictureLabel*>{copy, copy_of_copy, title}));
}

TEST(CopyUnit, CopiedListReportsDoubleClicksToTheTemplatesHandler) {
    QWidget window;
    window.resize(300, 200);
    auto* list = new platform::ListView(QStringLiteral("超级列表框_复制"), &window);
    list->set_view(platform::ListView::View::report);
    list->add_column(QStringLiteral("标题"), 200);
    // The spy listens to the template, yet the double-click below happens in the copy.
    QSignalSpy opened(list, &platform::ListView::double_clicked);

    platform::ListView* copy = copy_unit(list);
    copy->setGeometry(0, 0, 300, 200);
    copy->add_item(QStringLiteral("一"), 0, 1);
    copy->add_item(QStringLiteral("二"), 0, 2);
    copy->show();
    window.show();

    QAbstractItemView* shown = copy->current_view();
    double_click(shown->viewport(), shown->visualRect(shown->model()->index(1, 0)).center());
    ASSERT_EQ(opened.count(), 1);
    // The source is the copy, so a shared handler knows which list to read row 1 from.
    EXPECT_EQ(opened.first().at(0).value<platform::ListView*>(), copy);
    EXPECT_EQ(opened.first().at(1).toInt(), 1);
}

TEST(CopyUnit, CanvasCopyKeepsItsLookButNotItsDrawings) {
    QWidget window;
    auto* canvas = new platform::Canvas(QStringLiteral("画板_虚线"), &window);
    canvas->resize(40, 32);
    canvas->set_background_colour(Qt::yellow);
    canvas->set_pen_style(Qt::DashLine);
    canvas->set_pen_colour(Qt::darkGray);
    canvas->line(QPoint(0, 0), QPoint(39, 0));

    platform::Canvas* side = copy_unit(canvas);
    EXPECT_EQ(side->pen_style(), Qt::DashLine);
    EXPECT_EQ(side->pen_colour(), QColor(Qt::darkGray));
    // The pixel lies on the template's line, so yellow shows that the drawing was left behind.
    EXPECT_EQ(side->snapshot().pixelColor(0, 0), QColor(Qt::yellow));
}
