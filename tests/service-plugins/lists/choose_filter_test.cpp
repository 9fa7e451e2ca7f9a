// choose.dll: the filter dialog stores the employee's own display scheme; Cancel stores nothing.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "../dialog_frame_check.h"
#include "../message_box_answerer.h"
#include "../plugin_functions.h"
#include "modal_dialog_driver.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::ModalDialogDriver;
using service_plugin_tests::plugin_function;

namespace {

using Filter = orvanta_filter_fn;

const char function_codes[] = "001_001,001_002,001_003,001_004,001_005,001_006,001_007";
const char statements[] = "select|select|select|select|select|select|select";

// A page carries its function code as object name. Null stands for a code without a page, so
// callers check the tree before they use it.
QTreeWidget* column_tree(QDialog* dialog, const QString& function_code) {
    auto* page = dialog->findChild<QWidget*>(function_code);
    return page != nullptr ? page->findChild<QTreeWidget*>(QStringLiteral("字段列表")) : nullptr;
}

// The row of a source column: the page shows titles only and keeps the column's name with the row.
QString column_name(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole + 1).toString(); }

// Searches by the stored column name, as titles can be edited. The parameter hides the function of
// the same name, hence the :: in the comparison. Null means the column is not offered.
QTreeWidgetItem* column_item(QTreeWidget* tree, const QString& column_name) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (::column_name(tree->topLevelItem(i)) == column_name) return tree->topLevelItem(i);
    return nullptr;
}

void press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

class ChooseFilter : public ::testing::Test {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
    }
    void TearDown() override { orv_mysql_close(connection); }

    // Blocks while the dialog is open, so a test that expects one must create its
    // ModalDialogDriver before the call. The answer is 1 after a stored choice and 0 when nothing
    // was stored.
    int32_t filter(const QString& employee) const {
        return plugin_function<Filter>("choose.dll", "外部接口_筛选")(
            connection, function_codes, platform::to_gbk(employee).constData(), statements);
    }

    // "column:title:width|…" of a scheme, in position order.
    QString columns_of(const QString& scheme_number) const {
        // Packs the columns into one string, such as 开始时间:时间:60|标题:事项:160, so that one comparison
        // covers names, titles, widths and order.
        return database.single(QStringLiteral("select group_concat(concat(column_name, ':', title, ':', width) "
                                              "order by position separator '|') from display_scheme_columns "
                                              "where scheme_number=%1")
                                   .arg(scheme_number));
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
};

}  // namespace

TEST_F(ChooseFilter, OkCreatesTheEmployeesOwnSchemeFromTheDefault) {
    // Read before the dialog runs, to show at the end that saving a private copy left the shared
    // scheme 1 untouched.
    const QString default_columns = columns_of("1");
    int pages = 0;
    ModalDialogDriver driver([&](QDialog* dialog) {
        expect_framed_and_unclipped(*dialog);
        pages = dialog->findChild<QTabWidget*>()->count();
        QTreeWidget* tree = column_tree(dialog, "001_003");
        ASSERT_NE(tree, nullptr);
        // Offered: the scheme's columns checked and first, then the rest of zg_rc unchecked.
        EXPECT_EQ(column_name(tree->topLevelItem(0)), "开始时间");
        EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(column_name(tree->topLevelItem(1)), "标题");
        ASSERT_NE(column_item(tree, "职工编号"), nullptr);
        EXPECT_EQ(column_item(tree, "职工编号")->checkState(0), Qt::Unchecked);

        column_item(tree, "内容")->setCheckState(0, Qt::Checked);
        // The quotes in the title have to reach the table as text, which fails if the title is put
        // into the SQL unescaped.
        column_item(tree, "标题")->setText(0, "事项 'A'");
        tree->setCurrentItem(column_item(tree, "内容"));
        // Each click has to raise the current row or the loop never ends. The item is looked up
        // anew each time, so no pointer is kept across a move.
        while (tree->indexOfTopLevelItem(column_item(tree, "内容")) > 0)
            dialog->findChild<QPushButton*>("上移")->click();
        press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(filter("1002"), 1);
    ASSERT_TRUE(driver.drove());
    EXPECT_EQ(pages, 1);  // only 001_003 has a scheme

    const QString own =
        database.single("select scheme_number from display_schemes where function_code='001_003' and employee='1002'");
    ASSERT_FALSE(own.isEmpty());
    // The order is the page's after the move. 内容 was unchecked before and is stored with width
    // 100, while 开始时间 and 标题 have 60 and 200.
    EXPECT_EQ(columns_of(own), "内容:内容:100|开始时间:时间:60|标题:事项 'A':200");
    // One string checks three facts: the source table, a 1 if the default statement equals that of
    // scheme 1, and the sort column. A NULL in any part makes the whole concat NULL.
    EXPECT_EQ(database.single(QStringLiteral("select concat(source_table, '|', default_statement = (select "
                                             "default_statement from display_schemes where scheme_number=1), '|', "
                                             "sort_column) from display_schemes where scheme_number=%1")
                                  .arg(own)),
              "zg_rc|1|开始时间");
    EXPECT_EQ(columns_of("1"), default_columns);
}

TEST_F(ChooseFilter, OkChangesAnExistingOwnSchemeInPlace) {
    const QString schemes_before = database.single("select count(*) from display_schemes");
    ModalDialogDriver driver([&](QDialog* dialog) {
        QTreeWidget* tree = column_tree(dialog, "001_003");
        ASSERT_NE(tree, nullptr);
        column_item(tree, "提醒")->setCheckState(0, Qt::Unchecked);
        press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(filter("1001"), 1);
    // An equal count shows that scheme 2 was changed and no further scheme added; only 提醒 is gone
    // from its columns.
    EXPECT_EQ(database.single("select count(*) from display_schemes"), schemes_before);
    EXPECT_EQ(columns_of("2"), "开始时间:时间:60|标题:事项:160|内容:内容:220");
}

TEST_F(ChooseFilter, CancelAndAnEmptyChoiceStoreNothing) {
    const QString schemes_before = database.single("select count(*) from display_schemes");
    const QString own_before = columns_of("2");
    // Has to exist before OK is pressed, since the warning box opens inside that click and would
    // hold it until answered.
    MessageBoxAnswerer answerer;
    ModalDialogDriver driver([&](QDialog* dialog) {
        QTreeWidget* tree = column_tree(dialog, "001_003");
        ASSERT_NE(tree, nullptr);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        press(dialog, QDialogButtonBox::Ok);  // refused with a warning: the dialog stays open
        EXPECT_TRUE(dialog->isVisible());
        press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(filter("1001"), 0);
    ASSERT_TRUE(driver.drove());
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(database.single("select count(*) from display_schemes"), schemes_before);
    EXPECT_EQ(columns_of("2"), own_before);
}

// The page shows one column of titles: the scheme's own, else the title another scheme on the same source
// gives the column, else its name; the source's row numbers (zg_rc.id) are not offered.
TEST_F(ChooseFilter, PagesShowColumnTitlesWithoutInternalColumns) {
    // With the row gone from scheme 2, the title 事项 can only come from another scheme; the plain
    // column name would be 标题.
    database.execute("delete from display_scheme_columns where scheme_number=2 and column_name='标题'");
    QStringList titles;
    QStringList names;
    ModalDialogDriver driver([&](QDialog* dialog) {
        QTreeWidget* tree = column_tree(dialog, "001_003");
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->columnCount(), 1);
        EXPECT_EQ(tree->headerItem()->text(0), "显示标题");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            titles << tree->topLevelItem(i)->text(0);
            names << column_name(tree->topLevelItem(i));
        }
        press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(filter("1001"), 0);
    ASSERT_TRUE(driver.drove());
    // Scheme 2's three remaining columns come first, then the other source columns. The two lists
    // match by index: 时间 is the scheme's own title, 事项 at index 5 is borrowed, and 职工编号 falls back
    // to its name.
    EXPECT_EQ(names, QStringList({"开始时间", "内容", "提醒", "职工编号", "日志日期", "标题", "已提醒"}));
    EXPECT_EQ(titles, QStringList({"时间", "内容", "提醒", "职工编号", "日志日期", "事项", "已提醒"}));
}

TEST_F(ChooseFilter, NoDialogWithoutEmployeeOrScheme) {
    // No driver is set up here, so a dialog opened by mistake would keep the call from returning.
    // The first call lacks a scheme, the second an employee.
    EXPECT_EQ(plugin_function<Filter>("choose.dll", "外部接口_筛选")(connection, "001_007", "1001", "select"), 0);
    EXPECT_EQ(filter(""), 0);
}
