// The menu's functions of the client and notice modules, as the assistant plug-in calls them through
// 外部接口_调用dll: every name the demo's internal_functions gives these modules opens its window.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <map>

#include "platform/library/library.h"
#include "platform/text/gbk.h"
#include "support/test_database.h"

namespace {

using Dispatcher = orvanta_module_dispatch_fn;

// Reads the function names from the database's menu table and calls each through its module's
// exported function, checking the window that opens and the value returned once it closes. The
// call blocks while its modal window is open, so a timer started beforehand closes the window from
// inside that window's own event loop. The module is loaded and freed again for every row.
TEST(ModuleFunctions, EveryFunctionTheMenuNamesOpensItsWindow) {
    test_support::TestDatabase database;
    database.load_demo();
    const int32_t connection = database.connect_as_application();
    ASSERT_GT(connection, 0);
    struct Window {
        QString name;
        int32_t answer_when_closed;  // 0 for the forms that register or publish nothing when closed
    };
    // The keys must equal the function names in the table, and the names are the dialogs' object
    // names, not their titles.
    const std::map<QString, Window> windows{
        {QStringLiteral("外部接口_客户_登记"), {QStringLiteral("客户登记"), 0}},
        {QStringLiteral("外部接口_客户_查询"), {QStringLiteral("客户查询"), 1}},
        {QStringLiteral("外部接口_客户_跟进"), {QStringLiteral("客户跟进"), 1}},
        {QStringLiteral("外部接口_客户_意向匹配"), {QStringLiteral("意向匹配"), 1}},
        {QStringLiteral("外部接口_公告_发布"), {QStringLiteral("发布公告"), 0}},
        {QStringLiteral("外部接口_公告_查询"), {QStringLiteral("公告查询"), 1}},
        {QStringLiteral("外部接口_公告_已读统计"), {QStringLiteral("已读统计"), 1}},
    };
    // single() gives one value, so the rows are joined with line breaks and split again here.
    const QStringList rows =
        database
            .single(
                QStringLiteral("select group_concat(module_file, '|', function_name order by number separator '\\n') "
                               "from internal_functions where module_file in ('dll_客户.dll', 'dll_公告.dll')"))
            .split(QLatin1Char('\n'));
    // Equal counts, together with the lookup below, catch a function added to or removed from the
    // menu without a change to the map.
    ASSERT_EQ(rows.size(), qsizetype(windows.size()));
    for (const QString& row : rows) {
        const QString module_file = row.section(QLatin1Char('|'), 0, 0);
        const QString function = row.section(QLatin1Char('|'), 1);
        ASSERT_EQ(windows.count(function), 1u) << qPrintable(function);
        const platform::LoadedLibrary module =
            platform::load_library(QStringLiteral(ORVANTA_MODULES_DIR "/") + module_file);
        ASSERT_GT(module.handle, 0) << qPrintable(module.error.detail);
        auto* dispatch = reinterpret_cast<Dispatcher*>(
            platform::library_symbol(module.handle, QStringLiteral("外部接口_调用dll")).address);
        ASSERT_NE(dispatch, nullptr);
        QString opened;
        bool modal = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No window is up yet on an early tick; the timer repeats, so the next one tries again
            // 10 ms later.
            if (window == nullptr) return;
            opened = window->objectName();
            modal = window->isModal();
            window->reject();
        });
        // Must start before dispatch, which would otherwise wait for a user to close the window.
        closer.start(10);
        EXPECT_EQ(dispatch(connection, "1001", "0", platform::to_gbk(function).constData(), "", 0),
                  windows.at(function).answer_when_closed)
            << qPrintable(function);
        EXPECT_EQ(opened, windows.at(function).name) << qPrintable(function);
        EXPECT_TRUE(modal) << qPrintable(function);
        platform::free_library(module.handle);
    }
}

}  // namespace
