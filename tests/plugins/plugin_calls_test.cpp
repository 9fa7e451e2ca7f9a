/*
 * Runs the Shell's plug-in wrappers against fake DLLs that record their calls and give prepared
 * answers. A wrapper finds its DLL through the session's run directory, so a test changes that
 * directory to make a plug-in or an export disappear. The fixture resets the recorder and the
 * session before each test, since both are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fake_recorder.h"
#include "plugins/common_interface.h"
#include "plugins/plugin_library.h"
#include "plugins/trace.h"
#include "session/session.h"

namespace plugins = shell::plugins;

class PluginCalls : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::reset();
        // The path ends in a slash because the DLL's file name is appended to it directly.
        shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
        // The first field, the user, turns up as the second argument of the recorded error report.
        shell::session().user_record = QStringList{QStringLiteral("张三"), QStringLiteral("token")};
        shell::session().connection_handle = 17;
    }
};

TEST_F(PluginCalls, ArgumentsAndResultsCrossInGbk) {
    // Two answers are queued, one for each of the next two calls.
    fakes::set_answers("外部接口_单项查询", {"蓝色风格", "第二个"});
    const QString first = plugins::single_value(17, "select * from jmzt", "界面名称");
    const QString second = plugins::single_value(17, "select 2", "列");
    // The first text was copied before the plug-in reused its buffer.
    EXPECT_EQ(first, "蓝色风格");
    EXPECT_EQ(second, "第二个");
    plugins::trace("001_001_2001_059");
    fakes::set_answer("外部接口_信息框", "5");
    EXPECT_EQ(plugins::message_box("001_001_00009"), plugins::answer_yes);
    // The recorder lists the calls of all the fakes in the order made, with Chinese text intact
    // after the GBK crossing. The message box's last argument is empty, hence the trailing comma.
    EXPECT_EQ(fakes::call_lines(),
              QStringList({"外部接口_单项查询(17, select * from jmzt, 界面名称)", "外部接口_单项查询(17, select 2, 列)",
                           "外部接口_错误报告(001_001_2001_059, 张三, 0)", "外部接口_信息框(17, 001_001_00009, )"}));
}

TEST_F(PluginCalls, MissingPluginsGiveTheFailureValues) {
    QTemporaryDir empty_directory;
    shell::session().run_directory = empty_directory.path() + "/";
    plugins::trace("001_001_2001_001");
    EXPECT_EQ(plugins::single_value(17, "select 1", "1"), plugins::wrong);
    EXPECT_EQ(plugins::multi_row(17, "select 1"), 0);
    EXPECT_EQ(plugins::record_exists(17, "select 1"), 0);
    EXPECT_EQ(plugins::message_box("001_001_00001"), plugins::answer_unavailable);
    // This call returns nothing to check; it only has to come back without reaching a plug-in.
    plugins::execute_statement(17, "delete from gxsz");
    EXPECT_TRUE(fakes::calls().empty());
    EXPECT_FALSE(plugins::plugin_library("dll_公共接口.dll").error().isEmpty());
    EXPECT_TRUE(plugins::plugin_library("dll_公共接口.dll").error().contains("no such file"));
}

TEST_F(PluginCalls, MissingExportIsReportedByName) {
    // A DLL with the plug-in's file name that lacks the export: the call fails without a crash.
    QTemporaryDir directory;
    // The file loads as a library, so the failure comes from the lookup of the export and not from
    // a missing file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_FAKES_DIR "/dll_关于.dll"), directory.filePath("dll_公共接口.dll")));
    shell::session().run_directory = directory.path() + "/";
    EXPECT_EQ(plugins::single_value(17, "select 1", "1"), plugins::wrong);
    EXPECT_TRUE(plugins::plugin_library("dll_公共接口.dll").error().contains("外部接口_单项查询"));
}

TEST_F(PluginCalls, ExportsAreLookedUpOnce) {
    auto& library = plugins::plugin_library("dll_基本接口.dll");
    void* first = library.function("外部接口_错误报告");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(library.function("外部接口_错误报告"), first);
    // The same object must come back for the same name, as the looked-up exports belong to it.
    EXPECT_EQ(&plugins::plugin_library("dll_基本接口.dll"), &library);
}
