/*
 * Calls the version check exported by dll_公共接口.dll with lists of file requirements and pins down
 * its answer, 1 to pass and 0 to refuse, together with the message boxes it opens. Each case
 * creates its MessageBoxAnswerer before the call, so the boxes seen belong to that case alone.
 * Passing must stay silent, while refusing must open one box that quotes the requirement
 * concerned.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include "message_box_answerer.h"
#include "platform/text/gbk.h"
#include "plugin_functions.h"

using service_plugin_tests::MessageBoxAnswerer;
using service_plugin_tests::plugin_function;

namespace {

using VersionCheck = int32_t(int32_t, const char*);

// The check looks in the program directory, the test binary's, where fixture_有版本.dll states
// version 2.0.00.06.1127 and fixture_无版本.dll states none.
int32_t check(const QString& requirements) {
    // The GBK bytes are a temporary that lives until the whole call has returned, so the pointer
    // stays valid throughout.
    return plugin_function<VersionCheck>("dll_公共接口.dll", "外部接口_版本需求检查")(
        0, platform::to_gbk(requirements).constData());
}

}  // namespace

TEST(VersionCheck, PassesMissingFilesAndRecentEnoughVersions) {
    const QStringList passing = {
        "fixture_有版本.dll,2.0.00.06.1127,至少",
        "FIXTURE_有版本.DLL,2.0.00.06.1126,至少\r\nfixture_缺少.dll,9.9,至少",
        "fixture_有版本.dll,2.0.00.06.999,至少",  // numbers, not texts: 999 < 1127
        "fixture_有版本.dll,2.0,至少",
        "",
    };
    for (const QString& requirements : passing) {
        MessageBoxAnswerer answerer;
        EXPECT_EQ(check(requirements), 1) << qPrintable(requirements);
        EXPECT_TRUE(answerer.seen().empty()) << qPrintable(requirements);
    }
}

TEST(VersionCheck, RefusesOlderOrUnversionedFilesAndMalformedLinesWithAMessage) {
    struct Case {
        QString requirements;
        QStringList message_contains;
    };
    // Parts compare as numbers: 10 is above 2, and a further part after 1127 asks for more than
    // the file states. In the first case the missing file is passed over, so the message is about
    // the second line.
    const std::vector<Case> cases = {
        {"fixture_缺少.dll,1,至少\r\nfixture_有版本.dll,2.0.00.06.1128,至少",
         {"fixture_有版本.dll", "2.0.00.06.1127", "2.0.00.06.1128"}},
        {"fixture_有版本.dll,2.0.00.06.1127.1,至少", {"fixture_有版本.dll", "2.0.00.06.1127.1"}},
        {"fixture_有版本.dll,10,至少", {"fixture_有版本.dll", "10"}},
        {"fixture_无版本.dll,1.0,至少", {"fixture_无版本.dll", "1.0"}},
        {"fixture_有版本.dll,2.0.00.06.1127", {"fixture_有版本.dll,2.0.00.06.1127"}},
        {"fixture_有版本.dll,2.x,至少", {"2.x"}},
        {"../bin/dll_公共接口.dll,1,至少", {"../bin/dll_公共接口.dll"}},
    };
    for (const Case& c : cases) {
        MessageBoxAnswerer answerer({QMessageBox::Ok});
        EXPECT_EQ(check(c.requirements), 0) << qPrintable(c.requirements);
        // Ends the test unless there is one box, since the loop below reads seen()[0].
        ASSERT_EQ(answerer.seen().size(), 1u) << qPrintable(c.requirements);
        for (const QString& part : c.message_contains)
            EXPECT_TRUE(answerer.seen()[0].text.contains(part)) << qPrintable(answerer.seen()[0].text);
    }
}
