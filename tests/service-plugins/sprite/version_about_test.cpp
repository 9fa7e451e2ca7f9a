// 版本信息 (1134) lists the program's plug-ins and modules with their versions and marks what is wrong;
// 关于本系统 (1143) shows the about box of dll_关于.dll with the product title.
#include <QLabel>
#include <QTableWidget>

#include "../dialog_frame_check.h"
#include "dialog_script.h"
#include "program_files.h"
#include "sprite_test_support.h"

using namespace sprite_tests;
using service_plugin_tests::expect_framed_and_unclipped;

namespace {

using VersionInformation = SpriteTest;

}  // namespace

// The test binary's directory is the program directory: it holds dll_精灵.dll, dll_关于.dll,
// dll_公共接口.dll and the two fixture plug-ins, not the modules.
TEST_F(VersionInformation, ListsEachFileWithItsVersionAndMarksMissingAndUnversionedOnes) {
    database.execute(
        QStringLiteral("insert into sys_menu (id, `上级`, `名称`, `工作路径`, `对应文件`) values "
                       "(901, 12, '旧模块', '', 'dll_没有这个.dll'), (902, 12, '有版本', '', 'fixture_有版本.dll'), "
                       "(903, 12, '无版本', '', 'fixture_无版本.dll'), (904, 12, '同一个', '', 'DLL_精灵.DLL')"));
    QHash<QString, QStringList> rows;
    QString summary;
    DialogScript script(
        QStringLiteral("对话框_版本信息"), {[&](QDialog& dialog) {
            expect_framed_and_unclipped(dialog);
            auto* table = dialog.findChild<QTableWidget*>("表格_版本信息");
            for (int row = 0; row < table->rowCount(); ++row)
                rows.insert(table->item(row, 0)->text(),
                            {table->item(row, 1)->text(), table->item(row, 2)->text(), table->item(row, 3)->text()});
            summary = dialog.findChild<QLabel*>("标签_条数")->text();
            dialog.reject();
        }});
    EXPECT_EQ(run("1134", "1001"), 1);
    ASSERT_EQ(script.steps_run(), 1);
    EXPECT_EQ(rows.value("dll_精灵.dll"), QStringList({"主程序插件", "正常", "2.0.00.06.1127"}));
    EXPECT_EQ(rows.value("dll_关于.dll"), QStringList({"主程序插件", "正常", "2.0.00.06.1127"}));
    EXPECT_EQ(rows.value("dll_没有这个.dll"), QStringList({"菜单模块", "缺少文件", ""}));
    EXPECT_EQ(rows.value("fixture_有版本.dll"), QStringList({"菜单模块", "正常", "2.0.00.06.1127"}));
    EXPECT_EQ(rows.value("fixture_无版本.dll"), QStringList({"菜单模块", "无版本信息", ""}));
    EXPECT_EQ(rows.value("dll_房源.dll").value(0), "菜单模块");  // named by internal_functions
    EXPECT_FALSE(rows.contains("DLL_精灵.DLL"));                 // the same file as the Shell's, listed once
    EXPECT_TRUE(summary.contains("缺少、无法载入或没有版本信息")) << qPrintable(summary);
}

TEST(ModuleVersionText, GivesTheVersionLineOrTheFirstLine) {
    const struct {
        const char* text;
        const char* version;
    } cases[] = {
        {"模块名称：公告\r\n版本：1.0.0\r\n说明：公司最新发布的公告通知", "1.0.0"},
        {"2.0.00.06.1127", "2.0.00.06.1127"},
        {"\n  \n第一行\n第二行", "第一行"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version_of_text(QString::fromUtf8(c.text)), QString::fromUtf8(c.version)) << c.text;
}

TEST_F(VersionInformation, AboutShowsTheAboutBoxWithTheProductTitle) {
    QString title;
    DialogScript script(QStringLiteral("about_dialog"), {[&](QDialog& dialog) {
                            title = dialog.findChild<QLabel*>("about_title")->text();
                            dialog.accept();
                        }});
    EXPECT_EQ(run("1143", "1017"), 1);
    EXPECT_EQ(script.steps_run(), 1);
    EXPECT_EQ(title, "安居置业办公自动化系统");
}
