/*
 * Opens the about box through the plugin's export and checks its title, version and licence texts
 * from inside the running dialog. The script is installed before the call, since the call returns
 * only after the dialog closes. Two passes close it in different ways and expect the same answer.
 */
#include <gtest/gtest.h>

#include <orvanta_sdk.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../dialog_frame_check.h"
#include "../plugin_functions.h"
#include "dialog_script.h"
#include "platform/text/gbk.h"

using service_plugin_tests::child;
using service_plugin_tests::DialogScript;
using service_plugin_tests::expect_framed_and_unclipped;
using service_plugin_tests::plugin_function;

namespace {

using About = orvanta_about_fn;

// A missing label gives an empty string, so the comparison fails with a message instead of
// dereferencing null.
QString label_text(QDialog& dialog, const char* name) {
    QLabel* label = child<QLabel>(dialog, name);
    return label != nullptr ? label->text() : QString();
}

}  // namespace

TEST(AboutBox, ShowsTitleVersionAndLicencesAndAnswersOneHoweverItCloses) {
    const QString title = QStringLiteral("恒信地产办公系统");
    for (const bool by_button : {true, false}) {
        DialogScript script([&](QDialog& dialog) {
            expect_framed_and_unclipped(dialog);
            EXPECT_TRUE(dialog.windowTitle().contains(title));
            EXPECT_EQ(label_text(dialog, "about_title"), title);
            EXPECT_TRUE(label_text(dialog, "about_version").contains(QStringLiteral("2.0.00.06.1127")));
            const QString licences = label_text(dialog, "about_licences");
            for (const char* expected :
                 {"Qt 6", "LGPL-3.0", "MariaDB Connector/C", "LGPL-2.1", "libsodium", "ISC", "OpenSSL", "Apache-2.0"})
                EXPECT_TRUE(licences.contains(QLatin1String(expected))) << expected;
            // The first pass clicks the button, the second closes the window directly; both must
            // answer 1.
            if (by_button) {
                if (QPushButton* ok = child<QPushButton>(dialog, "about_ok")) QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                dialog.close();
            }
        });
        EXPECT_EQ(plugin_function<About>("dll_关于.dll", "外部接口_关于")(0, platform::to_gbk(title).constData(), 0),
                  1);
        // Without this, a call that returned 1 and showed no dialog would pass.
        EXPECT_TRUE(script.ran());
    }
}
