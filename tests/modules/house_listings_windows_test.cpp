// The listing windows driven as a user would, through the module's 外部接口_调用dll: register (with
// the field named when one is wrong and the database's refusal shown), the details window (save, the
// conflicting save, status change, a follow-up), the search window and a records window.
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "../service-plugins/message_box_answerer.h"
#include "../service-plugins/sprite/dialog_script.h"
#include "house_listings_support.h"
#include "platform/library/library.h"
#include "platform/text/gbk.h"

using service_plugin_tests::MessageBoxAnswerer;
using sprite_tests::DialogScript;

namespace house_listing_tests {
namespace {

using Dispatcher = orvanta_module_dispatch_fn;

// Drives the house module through its one exported function while scripted steps work the dialogs
// it opens. A test sets up its message box answers and dialog scripts first, because run() does
// not return until the window it opened has closed; the steps therefore run inside that call.
// Inner dialogs follow the same pattern: a click in an outer script returns after the inner
// dialog's script has finished. What the steps see is copied into locals of the test and compared
// once run() is back, together with the message boxes in order and the rows left in the database.
// The helpers find widgets by object name, so those names are part of what is tested.
template <typename T>
T* named(QWidget& window, const char* name) {
    // The search covers the whole tree under the window and needs both the type and the name to
    // match: "房源编号" is a QLineEdit in the registration form but a QLabel in the details window.
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// click() runs the connected slots before it returns, so the line after a click can already check
// its effect, including that of a modal dialog opened by it.
void click(QWidget& window, const char* button) { named<QPushButton>(window, button)->click(); }
// setText replaces the whole content, so a second call corrects a field without clearing it first.
// It emits textChanged but not textEdited.
void type(QWidget& window, const char* field, const QString& text) { named<QLineEdit>(window, field)->setText(text); }
void choose(QWidget& window, const char* box, const QString& text) {
    QComboBox* combo = named<QComboBox>(window, box);
    // findText matches the full text exactly by default and gives -1 when nothing matches, so a
    // changed space or suffix in an entry fails here.
    const int index = combo->findText(text);
    EXPECT_GE(index, 0) << box << " " << qPrintable(text);
    combo->setCurrentIndex(index);
}
QString label(QWidget& window, const char* name) { return named<QLabel>(window, name)->text(); }

// Keeps the order of appearance, so comparing the list checks which boxes came, how many and in
// what sequence.
QStringList texts(const std::vector<service_plugin_tests::SeenMessageBox>& boxes) {
    QStringList seen;
    for (const auto& box : boxes) seen << box.text;
    return seen;
}

// Adds the loaded module to the base fixture's database, connection and session tokens; the base
// TearDown still clears the token and closes the connection.
class ListingWindows : public ListingsTest {
protected:
    void SetUp() override {
        // The base goes first: it opens the connection that run() passes on and sets the sales
        // employee's token.
        ListingsTest::SetUp();
        const platform::LoadedLibrary loaded =
            platform::load_library(QStringLiteral(ORVANTA_MODULES_DIR "/") + QStringLiteral("dll_房源.dll"));
        // A fatal failure in SetUp keeps the test body from running, so the bodies use dispatch
        // without checking it.
        ASSERT_GT(loaded.handle, 0) << qPrintable(loaded.error.detail);
        // The symbol comes back as a plain address; the cast must agree with the SDK's function
        // type, since nothing checks it at run time.
        dispatch = reinterpret_cast<Dispatcher*>(
            platform::library_symbol(loaded.handle, QStringLiteral("外部接口_调用dll")).address);
        ASSERT_NE(dispatch, nullptr);
    }

    // The function name goes over in GBK, the argument as Latin-1, which is enough for the numeric
    // ids used here. The temporary byte arrays live until the full expression ends, so their
    // pointers hold for as long as the dialog is open. The employee should belong to the session
    // token in force: the default 1003 fits the token set by SetUp, and another one needs
    // set_login_session_token first.
    int32_t run(const char* function, const QString& argument = QString(), const char* employee = "1003") const {
        return dispatch(connection, employee, "0", platform::to_gbk(QString::fromUtf8(function)).constData(),
                        argument.toLatin1().constData(), 0);
    }

    Dispatcher* dispatch = nullptr;
};

// Four clicks on 登记 give four boxes: empty code, area that is no number, code taken, success. The
// form keeps its other values between attempts, so the steps retype just the field that was
// refused.
TEST_F(ListingWindows, RegisterNamesTheWrongFieldShowsTheDatabasesRefusalAndRegistersWithTheDealType) {
    MessageBoxAnswerer answerer;
    QString title;
    // The script goes by 房源登记 although the window's title is 出租房源登记; the title is checked
    // separately because it depends on the function called.
    DialogScript form(QStringLiteral("房源登记"), {[&](QDialog& dialog) {
                          title = dialog.windowTitle();
                          EXPECT_TRUE(label(dialog, "经纪人").contains(QStringLiteral("1003")));
                          click(dialog, "登记");  // nothing filled in
                          type(dialog, "房源编号", QStringLiteral("FY2401"));
                          choose(dialog, "区域", QStringLiteral("高新区"));
                          type(dialog, "地址", QStringLiteral("科技园路9号1-101"));
                          named<QSpinBox>(dialog, "室")->setValue(2);
                          named<QSpinBox>(dialog, "厅")->setValue(1);
                          // Chinese numerals can be typed but are refused on submit, before the
                          // duplicate code FY2401 is reported.
                          type(dialog, "面积", QStringLiteral("八十"));
                          type(dialog, "价格", QStringLiteral("3800"));
                          click(dialog, "登记");
                          type(dialog, "面积", QStringLiteral("80"));
                          click(dialog, "登记");  // the code is taken
                          // A refusal by the database must leave the form open, or the next
                          // attempt would have nothing to type into.
                          EXPECT_TRUE(dialog.isVisible());
                          type(dialog, "房源编号", QStringLiteral("FY5101"));
                          click(dialog, "登记");
                      }});
    EXPECT_EQ(run("外部接口_房源_出租登记"), 1);
    EXPECT_EQ(form.steps_run(), 1);
    EXPECT_FALSE(form.left_open());
    EXPECT_EQ(title, QStringLiteral("出租房源登记"));
    EXPECT_EQ(texts(answerer.seen()), (QStringList{"请填写“房源编号”。", "“面积”必须是大于零的数字（平方米）。",
                                                   "房源编号“FY2401”已存在，请换一个编号。", "房源 FY5101 已登记。"}));
    // Several columns were not typed as stored: 室 2 and 厅 1 become the layout 2室1厅 and rooms 2, 出租
    // comes from the function called, and 在售 and 1003 are filled in for the user. concat_ws skips
    // nulls, so a missing value would shorten the string and fail the match.
    EXPECT_EQ(database.single("select concat_ws('|', district, address, layout, rooms, area, deal_type, price, status, "
                              "agent) from house_listings where listing_code='FY5101'"),
              QStringLiteral("高新区|科技园路9号1-101|2室1厅|2|80.00|出租|3800.00|在售|1003"));
}

// The form opens even for an employee without the right; the refusal comes when 登记 is clicked with
// valid fields.
TEST_F(ListingWindows, AnEmployeeWithoutTheRightSeesTheRefusalAndTheFormStays) {
    // Replaces the sales token from SetUp. The 1017 given to run() below names the same account,
    // so token and employee agree.
    platform::set_login_session_token(no_right);
    MessageBoxAnswerer answerer;
    DialogScript form(QStringLiteral("房源登记"), {[&](QDialog& dialog) {
                          type(dialog, "房源编号", QStringLiteral("FY5102"));
                          choose(dialog, "区域", QStringLiteral("西湖区"));
                          type(dialog, "地址", QStringLiteral("文一路1号"));
                          type(dialog, "面积", QStringLiteral("60"));
                          type(dialog, "价格", QStringLiteral("120"));
                          click(dialog, "登记");
                      }});
    EXPECT_EQ(run("外部接口_房源_出售登记", QString(), "1017"), 1);
    // The steps end without closing the form, so being left open shows that the refusal did not
    // dismiss it.
    EXPECT_TRUE(form.left_open());
    EXPECT_EQ(texts(answerer.seen()), QStringList{"没有“出售房源登记”的权限，请与管理员联系。"});
    EXPECT_EQ(database.single("select count(*) from house_listings where listing_code='FY5102'"), QStringLiteral("0"));
}

TEST_F(ListingWindows, TheDetailsSaveChangeTheStatusAddAFollowUpAndRefuseAStaleSave) {
    const QString id = id_of(QStringLiteral("FY2402"));
    // One answer for each expected box, in order: Ok for the save, Ok for the conflict, Yes to
    // drop the typed address. The status change and the follow-up show no box, so an extra one
    // would shift the answers.
    MessageBoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});
    int follow_ups_before = 0;
    int follow_ups_after = 0;
    QString count_after;
    // The scripts for the inner dialogs must exist before run(), since the details script opens
    // both dialogs from within its own steps.
    DialogScript status(QStringLiteral("变更状态"), {[](QDialog& dialog) {
                            EXPECT_EQ(label(dialog, "当前状态"), QStringLiteral("在售"));
                            choose(dialog, "新状态", QStringLiteral("已预订"));
                            type(dialog, "说明", QStringLiteral("买方付意向金"));
                            // This dialog's OK is a standard button, reached through its button
                            // box instead of by object name.
                            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                        }});
    DialogScript follow_up(QStringLiteral("添加跟进"), {[](QDialog& dialog) {
                               named<QPlainTextEdit>(dialog, "跟进内容")->setPlainText(QStringLiteral("约周六复看"));
                               click(dialog, "保存");
                           }});
    DialogScript details(
        QStringLiteral("房源详情"), {[&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("房源 FY2402"));
            EXPECT_EQ(label(dialog, "房源编号"), QStringLiteral("FY2402"));
            EXPECT_EQ(label(dialog, "状态"), QStringLiteral("在售"));
            EXPECT_EQ(named<QLineEdit>(dialog, "价格")->text(), QStringLiteral("233.95"));
            auto* follow_ups = named<QTableWidget>(dialog, "表格_跟进记录");
            // Taken before any change, so the later checks rest on the difference and not on the
            // demo's number of follow-ups.
            follow_ups_before = follow_ups->rowCount();
            EXPECT_EQ(label(dialog, "跟进条数"), QStringLiteral("共 %1 条").arg(follow_ups_before));
            EXPECT_EQ(named<QTableWidget>(dialog, "表格_带看记录")->rowCount(), 1);

            type(dialog, "价格", QStringLiteral("228"));
            click(dialog, "保存修改");
            click(dialog, "变更状态");
            EXPECT_EQ(label(dialog, "状态"), QStringLiteral("已预订"));
            click(dialog, "添加跟进");
            // The same table widget is read again: the window has to refill it in place after the
            // inner dialogs close.
            follow_ups_after = follow_ups->rowCount();
            count_after = label(dialog, "跟进条数");

            // Someone else saves meanwhile: this form's save is refused and keeps what was typed.
            database.execute("update house_listings set version = version + 1, address = '别人改的' where id = " + id);
            type(dialog, "地址", QStringLiteral("翠湖小区9-2002"));
            click(dialog, "保存修改");
            EXPECT_EQ(named<QLineEdit>(dialog, "地址")->text(), QStringLiteral("翠湖小区9-2002"));
            dialog.reject();  // asks before the typed address is dropped
        }});
    EXPECT_EQ(run("外部接口_房源_打开", id), 1);
    EXPECT_EQ(details.steps_run(), 1);
    EXPECT_EQ(status.steps_run(), 1);
    EXPECT_EQ(follow_up.steps_run(), 1);
    EXPECT_EQ(follow_ups_after, follow_ups_before + 2);  // the status change's and the added one
    EXPECT_EQ(count_after, QStringLiteral("共 %1 条").arg(follow_ups_before + 2));
    EXPECT_EQ(texts(answerer.seen()), (QStringList{"修改已保存。", "该房源已被其他人修改，请关闭后重新打开。",
                                                   "基本信息有未保存的修改，确定放弃这些修改并关闭吗？"}));
    // The first save stays in force: 233.95 became 228.00, and the refused second save did not
    // undo it.
    EXPECT_EQ(column_of("FY2402", "price"), QStringLiteral("228.00"));
    EXPECT_EQ(column_of("FY2402", "status"), QStringLiteral("已预订"));
    // The other user's address remains, which shows that the refused save wrote nothing.
    EXPECT_EQ(column_of("FY2402", "address"), QStringLiteral("别人改的"));
}

// The details script is set up before the search script because the search steps open a details
// window while the search window is still showing.
TEST_F(ListingWindows, SearchFiltersCountsSortsAndOpensARow) {
    MessageBoxAnswerer answerer;
    QStringList prices;
    QString opened;
    DialogScript details(QStringLiteral("房源详情"), {[&](QDialog& dialog) {
                             opened = dialog.windowTitle();
                             dialog.reject();
                         }});
    DialogScript search(
        QStringLiteral("房源查询"), {[&](QDialog& dialog) {
            auto* table = named<QTableWidget>(dialog, "表格_房源");
            // The window lists everything on opening, before 查询 has been clicked.
            EXPECT_EQ(label(dialog, "条数"), QStringLiteral("共 16 条"));
            EXPECT_FALSE(named<QLineEdit>(dialog, "最低价格")->isEnabled());  // no unit without a deal type
            choose(dialog, "类型", QStringLiteral("出租"));
            EXPECT_EQ(label(dialog, "价格单位"), QStringLiteral("元/月"));
            // Not a number, so this query ends in the one expected message box; 3100 then leaves
            // the rents 3200, 4300 and 4700.
            type(dialog, "最低价格", QStringLiteral("四千"));
            click(dialog, "查询");
            type(dialog, "最低价格", QStringLiteral("3100"));
            click(dialog, "查询");
            EXPECT_EQ(label(dialog, "条数"), QStringLiteral("共 3 条"));
            table->sortByColumn(6, Qt::DescendingOrder);
            for (int row = 0; row < table->rowCount(); ++row) prices << table->item(row, 6)->text();
            // Rows are counted after sorting: 4700, 4300, 3200 puts the 3200 listing at row 2.
            // Opening it must give FY2412, so the listing has to move with its row when the table
            // is sorted.
            table->selectRow(2);
            click(dialog, "打开");
            dialog.reject();
        }});
    EXPECT_EQ(run("外部接口_房源_查询"), 1);
    EXPECT_EQ(search.steps_run(), 1);
    EXPECT_EQ(texts(answerer.seen()), QStringList{"“最低价格”必须是不小于零的数字。"});
    EXPECT_EQ(prices, (QStringList{"4700元/月", "4300元/月", "3200元/月"}));
    EXPECT_EQ(opened, QStringLiteral("房源 FY2412"));
}

TEST_F(ListingWindows, ARecordsWindowListsFiltersAndAddsWithThePickedListing) {
    MessageBoxAnswerer answerer;
    QStringList counts;
    DialogScript add(QStringLiteral("添加带看"), {[&](QDialog& dialog) {
                         // Saving without a listing must give the message and keep the dialog open
                         // for the steps that follow.
                         click(dialog, "保存");  // no listing picked
                         auto* listing = named<QComboBox>(dialog, "房源");
                         // The entries carry the listing's id as item data, so the id read as text
                         // from the database is turned into a number before the lookup.
                         listing->setCurrentIndex(listing->findData(id_of(QStringLiteral("FY2405")).toInt()));
                         choose(dialog, "客户", QStringLiteral("王先生  13900002003"));
                         named<QPlainTextEdit>(dialog, "客户反馈")->setPlainText(QStringLiteral("户型偏小"));
                         click(dialog, "保存");
                     }});
    DialogScript window(QStringLiteral("带看记录"), {[&](QDialog& dialog) {
                            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("带看记录"));
                            counts << label(dialog, "条数");
                            click(dialog, "添加带看");
                            // The count goes from 5 to 6 without a new query by the user: the
                            // window reloads once the add dialog has saved.
                            counts << label(dialog, "条数");
                            named<QCheckBox>(dialog, "只看我的")->setChecked(true);
                            click(dialog, "查询");
                            // Of the six records just one is 1003's own, the one added above, so
                            // row 0 below must be that record.
                            counts << label(dialog, "条数");
                            auto* table = named<QTableWidget>(dialog, "表格_记录");
                            EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("FY2405"));
                            EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("王先生"));
                            // The feedback is checked through the cell's tooltip.
                            EXPECT_EQ(table->item(0, 5)->toolTip(), QStringLiteral("户型偏小"));
                            dialog.reject();
                        }});
    EXPECT_EQ(run("外部接口_房源_带看记录"), 1);
    EXPECT_EQ(add.steps_run(), 1);
    EXPECT_EQ(counts, (QStringList{"共 5 条", "共 6 条", "共 1 条"}));
    EXPECT_EQ(texts(answerer.seen()), QStringList{"请选择“房源”。"});
}

}  // namespace
}  // namespace house_listing_tests
