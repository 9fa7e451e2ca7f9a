// Desktop module panels over the fake module dll_样例模块.dll: which panels the panel list builds, in
// which order and with which visible flag, and saving the list back.
#include <gtest/gtest.h>

#include <QStringList>

#include "desktop/module_panels.h"
#include "desktop/panel_list.h"
#include "desktop_fixture.h"
#include "platform/units/picture_label.h"

namespace {

const QString sample_module = QStringLiteral("dll_样例模块.dll");

// The messages of the log category orvanta.plugins while the object lives.
class PluginLogCapture {
public:
    // Qt's message handler is process-wide and a plain function pointer, so the lambda can capture
    // nothing and writes to a static list. That list outlives the object and is therefore emptied
    // first. Messages of other categories are dropped while the capture lives.
    PluginLogCapture() {
        captured().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (QString::fromUtf8(context.category) == QStringLiteral("orvanta.plugins")) captured() << message;
        });
    }
    // Puts the earlier handler back, so capturing ends with the scope even when an ASSERT leaves
    // the test early.
    ~PluginLogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& captured() {
        static QStringList messages;
        return messages;
    }

private:
    QtMessageHandler previous_;
};

class ModulePanelsTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // The three modules share one file, so their panels can be told apart only by number.
        for (int id : {301, 302, 303}) add_module(id, sample_module);
    }
};

// The text splits at the bars into -1, 301, [302], [[303]] and an empty piece. Brackets mean
// hidden, and doubled ones are stripped as well. Writing back uses single brackets, so [[303]]
// returns as [303]; mid(0, 4) leaves out the empty piece.
TEST(PanelList, ParsesAndWritesBackTheStoredText) {
    const QVector<shell::PanelListEntry> entries = shell::parse_panel_list(QStringLiteral("|-1|301|[302]|[[303]]|"));
    ASSERT_EQ(entries.size(), 5);  // the trailing empty piece stays and matches no module
    EXPECT_EQ(entries[0].number, QStringLiteral("-1"));
    EXPECT_EQ(entries[0].visible, 1);
    EXPECT_EQ(entries[2].number, QStringLiteral("302"));
    EXPECT_EQ(entries[2].visible, 0);
    EXPECT_EQ(entries[3].number, QStringLiteral("303"));
    EXPECT_EQ(entries[4].number, QString());
    EXPECT_EQ(shell::panel_list_text(entries.mid(0, 4)), QStringLiteral("|-1|301|[302]|[303]|"));
    EXPECT_EQ(shell::panel_list_text({}), QStringLiteral("|"));
}

// Lower-casing comes before the stripping, so DLL_Notes.DLL loses both parts and gives notes. The
// dll_ is removed in the middle of a name too: a_dll_b.dll becomes a_b.
TEST(PanelList, TitlesComeFromTheFileNameLowerCasedWithoutDllPrefixes) {
    EXPECT_EQ(shell::module_panel_title(QStringLiteral("dll_房源.dll")), QStringLiteral("最新房源："));
    EXPECT_EQ(shell::module_panel_title(QStringLiteral("DLL_Notes.DLL")), QStringLiteral("最新notes："));
    EXPECT_EQ(shell::module_panel_title(QStringLiteral("a_dll_b.dll")), QStringLiteral("最新a_b："));
    // Three pieces separated by CRLF are accepted and two are refused. A bare line feed does not
    // separate, so the last text counts as a single piece.
    EXPECT_TRUE(shell::version_text_accepted(QStringLiteral("a\r\nb\r\nc")));
    EXPECT_FALSE(shell::version_text_accepted(QStringLiteral("a\r\nb")));
    EXPECT_FALSE(shell::version_text_accepted(QStringLiteral("a\nb\nc")));
}

// The expected slots are written in the form of slot_summary(), number and visible flag, in slot
// order.
struct BuildCase {
    const char* panel_list;
    QStringList expected_slots;
};

class BuildPanelsTest : public ModulePanelsTest, public ::testing::WithParamInterface<BuildCase> {};

// The list has to be in the database before the build, which reads it from there.
TEST_P(BuildPanelsTest, FollowsThePanelList) {
    set_panel_list(QString::fromUtf8(GetParam().panel_list));
    shell::build_desktop_panels();
    EXPECT_EQ(slot_summary(), GetParam().expected_slots);
}

// The last case is forced visible only because nothing else is. With [-1] next to a visible module
// the shortcuts panel stays hidden, as a later test shows.
INSTANTIATE_TEST_SUITE_P(
    Lists, BuildPanelsTest,
    ::testing::Values(BuildCase{"|-1|301|302|[303]|", {"-1 1", "301 1", "302 1", "303 0"}},
                      // Modules missing from the list come visible after the listed ones; the shortcuts panel last.
                      BuildCase{"|[302]|", {"302 0", "301 1", "303 1", "-1 1"}},
                      // Deleted modules and empty pieces make nothing.
                      BuildCase{"||999|303|", {"303 1", "301 1", "302 1", "-1 1"}},
                      // Everything hidden: the shortcuts panel is set visible again.
                      BuildCase{"|[-1]|[301]|[302]|[303]|", {"-1 1", "301 0", "302 0", "303 0"}}));

// The raw answer is kept in panel_id_list even though it is no list. It names no module, so the
// outcome is that of an empty list: the modules in order, then the shortcuts panel, all visible.
TEST_F(ModulePanelsTest, AFailedSettingsReadShowsEveryPanel) {
    fakes::set_answer(QStringLiteral("外部接口_单项查询"), QStringLiteral("{wrong}"));
    shell::build_desktop_panels();
    EXPECT_EQ(shell::session().panel_id_list, QStringLiteral("{wrong}"));
    EXPECT_EQ(slot_summary(), (QStringList{"301 1", "302 1", "303 1", "-1 1"}));
}

// Three different reasons for leaving a module out: 304 has its refresh function in brackets, 305
// names a file that cannot be loaded, and 306 asks a loadable file for an export it lacks. They
// stand first in the list, yet leave no gaps in the slots.
TEST_F(ModulePanelsTest, ModulesWithoutAUsablePanelAreLeftOut) {
    add_module(304, sample_module, QStringLiteral("[刷新最新]"));  // refresh function disabled
    add_module(305, QStringLiteral("dll_不存在.dll"));
    add_module(306, sample_module, QStringLiteral("没有的函数"));
    set_panel_list(QStringLiteral("|304|305|306|-1|"));
    // The capture has to start before the build, which is when the messages are written.
    const PluginLogCapture log;
    shell::build_desktop_panels();
    EXPECT_EQ(slot_summary(), (QStringList{"-1 1", "301 1", "302 1", "303 1"}));
    // The log says why each usable-looking module got no panel.
    const QString said = log.captured().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("cannot load")) && said.contains(QStringLiteral("dll_不存在.dll")))
        << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("has no export 没有的函数"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("no desktop panel for dll_不存在.dll"))) << qPrintable(said);
}

// The faked version text has only two lines. All three modules use the same file, so 302 and 303,
// which would be appended as unlisted, are refused along with 301.
TEST_F(ModulePanelsTest, AShortVersionTextGetsNoPanel) {
    fakes::set_answer(QStringLiteral("系统接口_取版本信息"), QStringLiteral("模块名称：样例\r\n1.0"));
    set_panel_list(QStringLiteral("|-1|301|"));
    const PluginLogCapture log;
    shell::build_desktop_panels();
    EXPECT_EQ(slot_summary(), (QStringList{"-1 1"}));
    // contains() on a string list compares whole entries, so the message must match completely,
    // including the line break inside the quoted version text.
    EXPECT_TRUE(log.captured().contains(
        QStringLiteral("no desktop panel for dll_样例模块.dll: its version text \"模块名称：样例\r\n1.0\" is refused")))
        << qPrintable(log.captured().join(QLatin1Char('\n')));
}

TEST_F(ModulePanelsTest, APanelIsACopyOfTheTemplateUnitsWithTheSkinApplied) {
    // The colour number carries red in its low byte, so 255 is expected as QColor(255, 0, 0). The
    // grey 0xECECEC reads the same in either byte order, so only the border colour proves the
    // order.
    fakes::set_answer(QStringLiteral("外部接口_界面色_取边框颜色"), QString::number(255));
    fakes::set_answer(QStringLiteral("外部接口_界面色_取背景颜色"), QString::number(0xECECEC));
    set_panel_list(QStringLiteral("|301|[302]|-1|"));
    shell::build_desktop_panels();
    // Stops the test before the slots are indexed. The four are the listed 301, 302 and -1, then
    // the unlisted 303.
    ASSERT_EQ(shell::session().panel_slots.size(), 4);
    const shell::ModulePanel& shown = *shell::session().panel_slots[0];
    const shell::ModulePanel& hidden = *shell::session().panel_slots[1];
    auto* templ = shell::units().外形框_复制;
    ASSERT_NE(shown.shape_box(), nullptr);
    // Each module gets a box of its own, but under the template's parent, so the copies lie in the
    // same area as the original.
    EXPECT_NE(shown.shape_box(), templ);
    EXPECT_NE(shown.shape_box(), hidden.shape_box());
    EXPECT_EQ(shown.shape_box()->parentWidget(), templ->parentWidget());
    EXPECT_TRUE(shown.shape_box()->isVisibleTo(window.get()) || !window->isVisible());
    EXPECT_FALSE(shown.shape_box()->isHidden());
    // isHidden() reports the widget's own hidden state, so it works even while the window is not
    // on screen.
    EXPECT_TRUE(hidden.shape_box()->isHidden());
    EXPECT_EQ(shown.list_view()->parentWidget(), shown.shape_box());
    EXPECT_EQ(shown.title_label(1)->parentWidget(), shown.shape_box());
    EXPECT_EQ(shown.title(), QStringLiteral("最新样例模块："));
    EXPECT_EQ(shown.exec_function(), QStringLiteral("打开最新"));
    EXPECT_EQ(shown.refresh_function(), QStringLiteral("刷新最新"));
    EXPECT_EQ(shown.module_file(), sample_module);
    EXPECT_EQ(shown.shape_box()->line_colour(), QColor(255, 0, 0));
    EXPECT_EQ(shown.shape_box()->background_colour(), QColor(0xEC, 0xEC, 0xEC));
    EXPECT_EQ(shown.list_view()->list_background(), QColor(0xEC, 0xEC, 0xEC));
    // The shortcuts panel is no copy: its slot points at the box and list that the window already
    // has.
    const shell::ModulePanel& shortcuts_panel = *shell::session().panel_slots[2];
    EXPECT_EQ(shortcuts_panel.shape_box(), shell::units().外形框_快捷方式);
    EXPECT_EQ(shortcuts_panel.list_view(), shortcuts());
    EXPECT_EQ(shortcuts_panel.title(), QStringLiteral("快捷方式："));
}

// The hidden flag is kept here because 301 is visible, as are 302 and 303, which are appended as
// unlisted.
TEST_F(ModulePanelsTest, AHiddenShortcutsEntryHidesItsBox) {
    set_panel_list(QStringLiteral("|[-1]|301|"));
    shell::build_desktop_panels();
    EXPECT_TRUE(shell::units().外形框_快捷方式->isHidden());
    EXPECT_EQ(slot_summary(), (QStringList{"-1 0", "301 1", "302 1", "303 1"}));
}

TEST_F(ModulePanelsTest, SavingUpdatesTheEmployeesRow) {
    set_panel_list(QStringLiteral("|-1|301|"));
    shell::build_desktop_panels();
    // Slot 1 holds 301. Only the flag in the slot changes, and the save has to turn it into
    // brackets.
    shell::session().panel_slots[1]->set_visible(0);
    // Clears the calls recorded during the build, so that the counts below cover the save alone.
    fakes::reset();
    shell::save_panel_list();
    // 302 and 303 were not in the stored list; the build appended them, and the save writes them
    // out with the rest.
    EXPECT_EQ(shell::session().panel_id_list, QStringLiteral("|-1|[301]|302|303|"));
    EXPECT_EQ(database.single(QStringLiteral("select `界面外形框位置` from gxsz where `员工编号`='E001'")),
              QStringLiteral("|-1|[301]|302|303|"));
    const auto statements = fakes::calls_of(QStringLiteral("外部接口_执行语句"));
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0].arguments.at(1),
              QStringLiteral("update `gxsz` set `界面外形框位置`='|-1|[301]|302|303|' where `员工编号`='E001'"));
    EXPECT_EQ(traces(), (QStringList{"001_001_2002_022", "001_001_2002_022"}));
}

TEST_F(ModulePanelsTest, SavingInsertsARowForAnEmployeeWithoutOne) {
    // Removes the row that SetUp inserted, so there is nothing to update and the save has to
    // insert.
    database.execute(QStringLiteral("delete from gxsz"));
    shell::build_desktop_panels();
    fakes::reset();
    shell::save_panel_list();
    EXPECT_EQ(database.single(QStringLiteral("select `界面外形框位置` from gxsz where `员工编号`='E001'")),
              QStringLiteral("|301|302|303|-1|"));
    const auto statements = fakes::calls_of(QStringLiteral("外部接口_执行语句"));
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_TRUE(statements[0].arguments.at(1).startsWith(QStringLiteral("insert into `gxsz`")));
}

TEST_F(ModulePanelsTest, NothingIsSavedWithoutAConnection) {
    shell::build_desktop_panels();
    // The handle is cleared only after the build, which needs the connection. The slots are
    // therefore filled, and only the missing connection can stop the save.
    shell::session().connection_handle = 0;
    fakes::reset();
    shell::save_panel_list();
    EXPECT_TRUE(fakes::calls().empty());
    // A save that went on would have put |301|302|303|-1| here.
    EXPECT_EQ(shell::session().panel_id_list, QString());
}

}  // namespace
