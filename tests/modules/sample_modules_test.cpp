// The sample modules on the demo data: their version texts, the dispatcher, the panel list they fill
// through the list view's handle, and the details dialog of a row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <orvanta_sdk.h>

#include "lists_common/column_widths.h"

#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "platform/units/list_view.h"
#include "platform/window/window_registry.h"
#include "support/model_changes.h"
#include "support/test_database.h"

namespace {

// Runs the same tests on each module listed at the end, one ModuleCase per module. A test loads
// the library, finds its exported dispatcher and calls the module's functions by name, passing the
// argument as text: a list view's handle for a refresh, a row's id for opening. The functions
// answer 1 when they did their work and 0 when they did nothing. Expected values are read by SQL
// from the same demo database, so the checks do not depend on particular rows.
struct ModuleCase {
    const char* file;
    const char* refresh_function;
    const char* open_function;
    // Written without backquotes, because the queries put them around it.
    const char* table;
    // Goes into "order by" as it stands, so it carries its own backquotes and directions. The id
    // at its end decides between rows of the same time; without it "the newest row" could differ
    // between module and test.
    const char* order;           // newest first
    const char* caption_column;  // shown as the row's caption and in the details dialog
    const char* caption_label;   // the dialog's label or field of that value
};

using Dispatcher = orvanta_module_dispatch_fn;
using TextExport = const char*();

class SampleModuleTest : public ::testing::TestWithParam<ModuleCase> {
protected:
    void SetUp() override {
        database.load_demo();
        connection = database.connect();
        ASSERT_GT(connection, 0);
        const platform::LoadedLibrary loaded =
            platform::load_library(QStringLiteral(ORVANTA_MODULES_DIR "/") + QString::fromUtf8(GetParam().file));
        ASSERT_GT(loaded.handle, 0) << qPrintable(loaded.error.detail);
        module = loaded.handle;
        // The dispatcher has the same export name in every module tested here, so it is not part
        // of ModuleCase.
        dispatch = reinterpret_cast<Dispatcher*>(symbol("外部接口_调用dll"));
        ASSERT_NE(dispatch, nullptr);
    }

    void* symbol(const char* name) const { return platform::library_symbol(module, QString::fromUtf8(name)).address; }

    // The function name crosses the interface in GBK, while the argument is plain digits or
    // letters and fits Latin-1. Both byte arrays are temporaries that live until dispatch returns,
    // so the pointers are good for the duration of the call and no longer.
    int32_t call(const char* function, const QString& argument) const {
        return dispatch(connection, "1001", "301", platform::to_gbk(QString::fromUtf8(function)).constData(),
                        argument.toLatin1().constData(), 1);
    }

    // Asks the database anew at each call, so after an update it gives the changed value.
    QString newest(const char* column) const {
        return database.single(QStringLiteral("select `%1` from `%2` order by %3 limit 1")
                                   .arg(QString::fromUtf8(column), QString::fromUtf8(GetParam().table),
                                        QString::fromUtf8(GetParam().order)));
    }

    test_support::TestDatabase database;
    int32_t connection = 0;
    int32_t module = 0;
    Dispatcher* dispatch = nullptr;
};

TEST_P(SampleModuleTest, ExportsWhatAPanelNeeds) {
    auto* version = reinterpret_cast<TextExport*>(symbol("系统接口_取版本信息"));
    auto* interface_text = reinterpret_cast<TextExport*>(symbol("系统接口_取接口信息"));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(interface_text, nullptr);
    // The version text is GBK with CRLF between its lines, and at least three lines are expected.
    EXPECT_GE(platform::from_gbk(version()).split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_TRUE(platform::from_gbk(interface_text()).contains(QString::fromUtf8(GetParam().refresh_function)));
    // Besides being reachable through the dispatcher, both functions have to be exported under
    // their own names.
    EXPECT_NE(symbol(GetParam().refresh_function), nullptr);
    EXPECT_NE(symbol(GetParam().open_function), nullptr);
}

TEST_P(SampleModuleTest, RefreshFillsTheListWithTheNewestRows) {
    platform::ListView list(QStringLiteral("面板列表"), nullptr);
    // A leftover row that the refresh has to remove; if it stayed, the count below would be one
    // too high.
    list.add_item(QStringLiteral("旧行"), 0, 1);
    ASSERT_EQ(call(GetParam().refresh_function, QString::number(platform::window_handle(&list))), 1);
    const int64_t rows =
        database.single(QStringLiteral("select count(*) from `%1`").arg(QString::fromUtf8(GetParam().table)))
            .toLongLong();
    // A refresh shows at most 20 rows: a table of 5 gives 5, one of 40 gives 20.
    EXPECT_EQ(list.count(), std::min<int64_t>(rows, 20));
    ASSERT_GT(list.count(), 0);
    EXPECT_GE(list.column_count(), 3);
    // Each item's value holds the id of its database row, the same number that the open function
    // takes.
    EXPECT_EQ(list.item_value(0), newest("id").toInt());
    EXPECT_EQ(list.item_text(0, 0), newest(GetParam().caption_column));
    for (int row = 1; row < list.count(); ++row) EXPECT_NE(list.item_value(row), list.item_value(row - 1));

    // A second refresh replaces the rows instead of adding to them, and keeps the columns as they were.
    const int columns = list.column_count();
    ASSERT_EQ(call(GetParam().refresh_function, QString::number(platform::window_handle(&list))), 1);
    EXPECT_EQ(list.count(), std::min<int64_t>(rows, 20));
    EXPECT_EQ(list.column_count(), columns);
    EXPECT_EQ(list.item_text(0, 0), newest(GetParam().caption_column));

    // Columns changed by someone else are set again by the next refresh.
    list.clear_columns();
    ASSERT_EQ(call(GetParam().refresh_function, QString::number(platform::window_handle(&list))), 1);
    EXPECT_EQ(list.column_count(), columns);
}

TEST_P(SampleModuleTest, AnUnchangedRefreshLeavesTheListAloneAndAChangeShowsAtTheNext) {
    platform::ListView list(QStringLiteral("面板列表"), nullptr);
    const QString handle = QString::number(platform::window_handle(&list));
    ASSERT_EQ(call(GetParam().refresh_function, handle), 1);
    ASSERT_GT(list.count(), 0);
    QAbstractItemModel* model = list.current_view()->model();
    // Attached after the first refresh, so that filling the empty list is not counted as a change.
    const test_support::ModelChanges changes(model);

    ASSERT_EQ(call(GetParam().refresh_function, handle), 1);
    EXPECT_EQ(changes.count(), 0);

    // Changes the caption of the row on top. The id is fetched before the update runs, so it names
    // the row that was newest at that moment.
    database.execute(
        QStringLiteral("update `%1` set `%2`='改过的' where id=%3")
            .arg(QString::fromUtf8(GetParam().table), QString::fromUtf8(GetParam().caption_column), newest("id")));
    ASSERT_EQ(call(GetParam().refresh_function, handle), 1);
    EXPECT_GT(changes.count(), 0);
    EXPECT_EQ(list.item_text(0, 0), QStringLiteral("改过的"));
}

TEST_P(SampleModuleTest, ColumnsAreAsWideAsTheirTitlesAndTextsInTheListsFont) {
    platform::ListView list(QStringLiteral("面板列表"), nullptr);
    // The column widths are read from the header of a QTreeView, which is the widget behind the
    // report view.
    list.set_view(platform::ListView::View::report);
    ASSERT_EQ(call(GetParam().refresh_function, QString::number(platform::window_handle(&list))), 1);
    const auto* report = qobject_cast<QTreeView*>(list.current_view());
    ASSERT_NE(report, nullptr);
    const QFontMetrics metrics(list.font());
    ASSERT_GT(list.count(), 0);
    // The demo texts stay below every column's limit: each column is exactly as wide as its title or
    // its widest text needs. (The last one stretches over what is left.)
    for (int column = 0; column + 1 < list.column_count(); ++column) {
        const QString title = report->model()->headerData(column, Qt::Horizontal).toString();
        // Title and cells have different paddings, so each is added before comparing. A title of
        // 40 pixels over texts of at most 60 needs the larger of 40 + title_padding and 60 +
        // cell_padding.
        int needed = metrics.horizontalAdvance(title) + lists_common::title_padding;
        for (int row = 0; row < list.count(); ++row)
            needed =
                std::max(needed, metrics.horizontalAdvance(list.item_text(row, column)) + lists_common::cell_padding);
        EXPECT_EQ(report->header()->sectionSize(column), needed) << qPrintable(title);
    }
    // The exported measuring function takes GBK text and uses the list's font, but adds no
    // padding. A handle that belongs to no list gives -1.
    EXPECT_EQ(orv_list_text_width(platform::window_handle(&list), platform::to_gbk(QStringLiteral("房源")).constData()),
              metrics.horizontalAdvance(QStringLiteral("房源")));
    EXPECT_EQ(orv_list_text_width(987654, "x"), -1);
}

TEST_P(SampleModuleTest, BadArgumentsAndUnknownFunctionsDoNothing) {
    platform::ListView list(QStringLiteral("面板列表"), nullptr);
    // This row has to survive all the calls below, which shows that a refused call does not clear
    // the list first.
    list.add_item(QStringLiteral("旧行"), 0, 1);
    EXPECT_EQ(call(GetParam().refresh_function, QStringLiteral("abc")), 0);
    EXPECT_EQ(call(GetParam().refresh_function, QStringLiteral("999999")), 0);  // no such window
    EXPECT_EQ(call("外部接口_没有的函数", QString::number(platform::window_handle(&list))), 0);
    EXPECT_EQ(list.count(), 1);
    // Nothing here would close a dialog, so one opened by mistake would block the test at this
    // call.
    EXPECT_EQ(call(GetParam().open_function, QStringLiteral("0")), 0);  // no such row: no dialog
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(SampleModuleTest, OpenShowsTheRowInAModalDialog) {
    QString shown;
    bool modal = false;
    // Queued before the call because the open function returns only once its dialog is closed. The
    // dialog's own event loop runs this, and without a dialog "shown" stays empty and the checks
    // fail.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        modal = dialog->isModal();
        const QString name = QString::fromUtf8(GetParam().caption_label);
        // The modules show the caption either in a label or in an input field, under the same kind
        // of object name.
        if (auto* label = dialog->findChild<QLabel*>(name))
            shown = label->text();
        else if (auto* field = dialog->findChild<QLineEdit*>(name))
            shown = field->text();
        dialog->reject();
    });
    // The answer is 1 although the dialog was rejected: it tells that the row was shown, not how
    // the dialog ended.
    EXPECT_EQ(call(GetParam().open_function, newest("id")), 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, newest(GetParam().caption_column));
}

INSTANTIATE_TEST_SUITE_P(Modules, SampleModuleTest,
                         ::testing::Values(ModuleCase{"dll_房源.dll", "外部接口_房源_最新", "外部接口_房源_打开",
                                                      "house_listings", "`listed` desc, `id` desc", "listing_code",
                                                      "房源编号"},
                                           ModuleCase{"dll_客户.dll", "外部接口_客户_最新", "外部接口_客户_打开",
                                                      "clients", "`created` desc, `id` desc", "name", "姓名"},
                                           ModuleCase{"dll_公告.dll", "外部接口_公告_最新", "外部接口_公告_打开",
                                                      "notices", "`published` desc, `id` desc", "title", "标题"}));

}  // namespace
