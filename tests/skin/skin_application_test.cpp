// The skin's colours and pictures on the main window's units, the menu-tree icons composed over a
// colour, and the shortcut view buttons.
#include <QCoreApplication>
#include <QEnterEvent>

#include "platform/units/canvas.h"
#include "platform/units/colour.h"
#include "platform/units/image_button.h"
#include "platform/units/list_view.h"
#include "platform/units/picture_label.h"
#include "platform/units/shape_box.h"
#include "platform/units/splitter.h"
#include "platform/units/status_bar.h"
#include "platform/units/tree_view.h"
#include "skin/skin_application.h"
#include "skin_fixture.h"

namespace {

using shell::units;

const QColor background(199, 234, 251);
const QColor border(0, 137, 207);
const QColor component(217, 232, 255);

// Each picture getter answers a file of its own colour.
struct PictureAnswer {
    const char* getter;
    QColor colour;
};
// No two colours are the same, so one pixel of a unit tells which getter's file reached it.
const PictureAnswer picture_answers[] = {
    {"外部接口_界面色_取主窗口图片", QColor(10, 20, 30)},
    {"外部接口_界面色_取主程序正常按钮图片", QColor(200, 0, 0)},
    {"外部接口_界面色_取主程序点燃按钮图片", QColor(0, 200, 0)},
    {"外部接口_界面色_取主程序正常小按钮图片", QColor(0, 0, 200)},
    {"外部接口_界面色_取主程序点燃小按钮图片", QColor(200, 200, 0)},
    {"外部接口_界面色_取隐藏图片", QColor(0, 200, 200)},
    {"外部接口_界面色_取标签左边图片", QColor(200, 0, 200)},
    {"外部接口_界面色_取标签中间图片", QColor(120, 60, 30)},
    {"外部接口_界面色_取标签右边图片", QColor(30, 60, 120)},
};

// Compares the text of the names, since two equal literals need not share an address. A getter
// that is not in the table gives an invalid colour, which equals none of the answers.
QColor answer_colour(const char* getter) {
    for (const PictureAnswer& answer : picture_answers)
        if (QString::fromUtf8(answer.getter) == QString::fromUtf8(getter)) return answer.colour;
    return {};
}

// The colour a unit shows near its top-left corner, as rendered (clear of a centred caption).
QColor shown_colour(QWidget* widget) {
    // grab() renders the widget without its window being on the screen. The point (2, 2) lies
    // inside the 8 × 8 answer pictures even when they are drawn unscaled from the corner.
    const QImage shown = widget->grab().toImage();
    return shown.pixelColor(2, 2);
}

// Delivers the enter event straight to the widget and returns once it is handled, so the hover
// picture can be checked on the next line without a real pointer.
void point_at(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &enter);
}

// Gives the fake skin plug-in an answer for each picture and colour before the test body runs. A
// test that wants another answer overrides it before it calls apply_skin().
class ApplySkin : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        for (const PictureAnswer& answer : picture_answers)
            answer_with_file(QString::fromUtf8(answer.getter),
                             QString::fromUtf8(answer.getter) + QStringLiteral(".png"),
                             solid_picture(QSize(8, 8), answer.colour));
        // Colours travel as the decimal text of their colour value, the form the fake hands back
        // as its answer.
        fakes::set_answer(QStringLiteral("外部接口_界面色_取背景颜色"),
                          QString::number(platform::colour_value(background)));
        fakes::set_answer(QStringLiteral("外部接口_界面色_取边框颜色"),
                          QString::number(platform::colour_value(border)));
        fakes::set_answer(QStringLiteral("外部接口_界面色_取组件背景色"),
                          QString::number(platform::colour_value(component)));
        // Three equal icons are enough here: the test looks at how many pictures arrive, not at
        // what they show.
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        answer_with_file(QStringLiteral("外部接口_界面色_取树型框大图片图片组"), QStringLiteral("large.eil"),
                         image_list_bytes(QSize(32, 32), {icon, icon, icon}));
    }
};

// Background, border and component are three different colours, so a unit given the wrong one
// fails. The last canvases checked must show the component colour and not the background that the
// other canvases get.
TEST_F(ApplySkin, ColoursReachTheirUnitsAndTheComponentColourWinsOnTheOnlineArea) {
    shell::apply_skin();

    EXPECT_EQ(window->palette().color(QPalette::Window), background);
    auto* menu_frame = units().菜单外形框;
    EXPECT_EQ(menu_frame->background_colour(), background);
    EXPECT_EQ(menu_frame->fill_colour(), background);
    EXPECT_EQ(units().外形框_日期->background_colour(), background);
    for (const char16_t* name : {u"画板_菜单画板", u"画板_外形框_底画板", u"画板_外形框_显示画板", u"画板_状态条"})
        EXPECT_EQ(shell::main_window()->findChild<platform::Canvas*>(QString::fromUtf16(name))->background_colour(),
                  background)
            << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(units().状态条1->background_colour(), background);
    EXPECT_EQ(units().树型框_主菜单->background_colour(), background);
    EXPECT_EQ(units().分隔条1->background_colour(), background);
    for (const char16_t* name : {u"超级列表框_日程", u"超级列表框1"}) {
        auto* list = shell::main_window()->findChild<platform::ListView*>(QString::fromUtf16(name));
        EXPECT_EQ(list->list_background(), background);
        EXPECT_EQ(list->text_background(), background);
    }
    for (const char16_t* name : {u"菜单外形框", u"外形框_复制", u"外形框_快捷方式", u"外形框_日期"})
        EXPECT_EQ(shell::main_window()->findChild<platform::ShapeBox*>(QString::fromUtf16(name))->line_colour(), border)
            << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(units().画板_底画板->background_colour(), component);
    EXPECT_EQ(units().画板_在线列表->background_colour(), component);
    // The three pictures are the icons put into large.eil by SetUp.
    EXPECT_EQ(units().超级列表框_快捷方式->large_images().count(), 3);
}

TEST_F(ApplySkin, PicturesReachTheirUnitsAndTheNarrowButtonsKeepTheSmallOnes) {
    shell::apply_skin();

    // A failed ASSERT_NE leaves only this lambda, so the units after a missing one are still
    // checked.
    const auto expect_shows = [&](const char16_t* name, const char* getter) {
        QWidget* widget = shell::main_window()->findChild<QWidget*>(QString::fromUtf16(name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(shown_colour(widget), answer_colour(getter)) << QString::fromUtf16(name).toStdString();
    };
    expect_shows(u"标签_顶边", "外部接口_界面色_取主窗口图片");
    expect_shows(u"标签_日期_左", "外部接口_界面色_取标签左边图片");
    expect_shows(u"标签_日期_中", "外部接口_界面色_取标签中间图片");
    expect_shows(u"标签_日期_右", "外部接口_界面色_取标签右边图片");
    expect_shows(u"超级按钮2", "外部接口_界面色_取隐藏图片");
    for (const char16_t* name : {u"超级按钮_退出", u"超级按钮_注销", u"超级按钮_关于", u"超级按钮_刷新",
                                 u"超级按钮_主菜单", u"超级按钮_筛选", u"超级按钮_界面设置"})
        expect_shows(name, "外部接口_界面色_取主程序正常按钮图片");
    for (const char16_t* name : {u"超级按钮_在线列表", u"超级按钮_时长"})
        expect_shows(name, "外部接口_界面色_取主程序正常小按钮图片");

    // The same button showed its normal picture in the loop above, so the change can only come
    // from the enter event. The normal pictures therefore have to be checked before point_at().
    // One wide and one narrow button stand for the two pairs of pictures.
    point_at(units().超级按钮_主菜单);
    expect_shows(u"超级按钮_主菜单", "外部接口_界面色_取主程序点燃按钮图片");
    point_at(units().超级按钮_在线列表);
    expect_shows(u"超级按钮_在线列表", "外部接口_界面色_取主程序点燃小按钮图片");

    for (const char16_t* name : {u"画板_快捷方式_大图标", u"画板_快捷方式_小图标"}) {
        // These two canvases are read through background_picture() and not through a rendering,
        // which would also hold whatever is drawn on top.
        const QImage picture =
            shell::main_window()->findChild<platform::Canvas*>(QString::fromUtf16(name))->background_picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(0, 0), answer_colour("外部接口_界面色_取标签中间图片"));
    }
    // Eleven traces: one for each step but the background colour's.
    int traces = 0;
    // Counts only the reports whose first argument is this location, so reports from other places
    // do not disturb the number. value(0) gives an empty string for a call without arguments
    // instead of reading past the end.
    for (const fakes::Call& call : fakes::calls_of(QStringLiteral("外部接口_错误报告")))
        traces += call.arguments.value(0) == QStringLiteral("001_001_2001_003") ? 1 : 0;
    EXPECT_EQ(traces, 11);
}

// Covers both ways to end up without a picture: no path at all, and a path to a file that was
// never created. The right label still gets its picture, so one failure does not stop the steps
// for the others.
TEST_F(ApplySkin, AnEmptyPathOrAnUnreadableFileShowsNoPicture) {
    fakes::set_answer(QStringLiteral("外部接口_界面色_取主窗口图片"), QString());
    fakes::set_answer(QStringLiteral("外部接口_界面色_取标签左边图片"), files.filePath(QStringLiteral("missing.jpg")));
    shell::apply_skin();
    EXPECT_FALSE(units().标签_顶边->has_picture());
    EXPECT_FALSE(units().标签_日期_左->has_picture());
    EXPECT_TRUE(units().标签_日期_右->has_picture());
}

// A picture of 3 × 2 whose first pixel is pure white, second transparent and the rest their own colour.
QImage icon_of(const QColor& colour) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    // The fill has to come first, as it would wipe out the two special pixels.
    picture.fill(colour);
    picture.setPixelColor(0, 0, Qt::white);
    picture.setPixelColor(1, 0, Qt::transparent);
    return picture;
}

using ComposeTreeImageList = SkinFixture;

// Pixels (0, 0) and (1, 0) must take the colour underneath, while (2, 0) and (1, 1) must keep the
// icon's own. Two icons of different colours also show that the order of the list is kept.
TEST_F(ComposeTreeImageList, IconsAreRedrawnOverTheColourWithWhiteAndTransparentPartsLeftOut) {
    auto* tree = units().树型框_主菜单;
    auto* canvas = units().画板1;
    // Switched off beforehand so that the check for auto redraw at the end proves the call turned
    // it on.
    canvas->set_auto_redraw(false);
    // Kept because composing resizes the canvas to one icon, 3 × 2, and must not move it while
    // doing so.
    const QPoint position = canvas->pos();
    const QColor over(221, 240, 255);
    const QList<QColor> colours = {QColor(200, 30, 30), QColor(30, 120, 60)};

    shell::compose_tree_image_list(tree, image_list_bytes(QSize(3, 2), {icon_of(colours[0]), icon_of(colours[1])}),
                                   over, canvas);

    const platform::ImageList& composed = tree->image_list();
    ASSERT_EQ(composed.count(), 2);
    EXPECT_EQ(composed.picture_size(), QSize(3, 2));
    for (int i = 0; i < 2; ++i) {
        const QImage picture = composed.picture(i);
        EXPECT_EQ(picture.pixelColor(0, 0), over) << i;
        EXPECT_EQ(picture.pixelColor(1, 0), over) << i;
        EXPECT_EQ(picture.pixelColor(2, 0), colours[i]) << i;
        EXPECT_EQ(picture.pixelColor(1, 1), colours[i]) << i;
    }
    EXPECT_EQ(canvas->size(), QSize(3, 2));
    EXPECT_EQ(canvas->pos(), position);
    EXPECT_TRUE(canvas->auto_redraw());
    EXPECT_EQ(canvas->background_colour(), over);
    // Asserted before front() is used, which needs at least one call in the list.
    ASSERT_EQ(fakes::calls_of(QStringLiteral("外部接口_错误报告")).size(), 1u);
    EXPECT_EQ(fakes::calls_of(QStringLiteral("外部接口_错误报告")).front().arguments.value(0),
              QStringLiteral("001_001_2002_012"));
}

TEST_F(ComposeTreeImageList, BytesThatAreNoImageListLeaveAnEmptyList) {
    auto* tree = units().树型框_主菜单;
    // The tree starts with one picture, so an empty list afterwards means the old one was replaced
    // and not merely that none was ever set.
    tree->set_image_list(platform::ImageList::from_bytes(image_list_bytes(QSize(3, 2), {icon_of(Qt::red)})));
    shell::compose_tree_image_list(tree, QByteArray("not a list"), QColor(221, 240, 255), units().画板1);
    EXPECT_TRUE(tree->image_list().is_empty());
}

// Draws on the large-icon canvas from a list where only index 2 has a red pixel. That single pixel
// shows where the picture landed, and the green canvas shows through wherever white is left out.
class ViewButton : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        // Picture 2 of 6 × 6: red at the corner, white (left out) elsewhere.
        QImage marked(6, 6, QImage::Format_ARGB32);
        marked.fill(Qt::white);
        marked.setPixelColor(0, 0, Qt::red);
        QImage plain(6, 6, QImage::Format_ARGB32);
        plain.fill(Qt::blue);
        // Indexes start at 0, so the marked picture is number 2. Choosing 0 or 1 by mistake would
        // show blue.
        answer_with_file(QStringLiteral("外部接口_界面色_取超级按钮图片组"), QStringLiteral("buttons.eil"),
                         image_list_bytes(QSize(6, 6), {plain, plain, marked}));
        canvas = units().画板_快捷方式_大图标;
        canvas->set_background_colour(Qt::green);
    }

    platform::Canvas* canvas = nullptr;
};

// The last argument is the state: 1 draws pressed, 0 draws released. Pressed, the red corner moves
// from (0, 0) to (1, 1), and (2, 2) holds a white pixel of the picture, so the green shows there.
TEST_F(ViewButton, PressedShiftsThePictureOnePixelInsideASunkenBorder) {
    shell::draw_view_button(canvas, 2, 1);
    EXPECT_EQ(canvas->border(), platform::Canvas::Border::thin_sunken);
    QImage shown = canvas->snapshot();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::green));
    // A sunken border is dark at the top left and light at the bottom right. (15, 15) is the last
    // pixel of the 16 × 16 canvas.
    EXPECT_EQ(shown.pixel(0, 0), canvas->palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(shown.pixel(15, 15), canvas->palette().color(QPalette::Light).rgb());

    // Released on the same canvas, the button must lose what the pressed drawing left: (1, 1) was
    // red and (15, 15) was border, and both have to be green again.
    shell::draw_view_button(canvas, 2, 0);
    EXPECT_EQ(canvas->border(), platform::Canvas::Border::none);
    shown = canvas->snapshot();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(Qt::green));
}

TEST_F(ViewButton, AnIndexBeyondTheListDrawsNothing) {
    // Puts red in the corner first, so that green after the second call shows the old picture was
    // cleared. Index 290 is far beyond this list, which ends at 2.
    shell::draw_view_button(canvas, 2, 0);
    shell::draw_view_button(canvas, 290, 0);
    const QImage shown = canvas->snapshot();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::green));
}

}  // namespace
