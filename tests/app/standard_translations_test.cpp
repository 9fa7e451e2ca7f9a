/*
 * Checks that standard dialog buttons read in Chinese once the translator is installed, then
 * removes and deletes that translator, since the application object is shared.
 */
#include "app/standard_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

namespace {

TEST(StandardTranslations, StandardButtonsReadInChinese) {
    QTranslator* translator = shell::install_standard_translations();
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translation is not installed (scripts/setup installs it)";
    // The box is created after the installation because it looks up its button texts when the
    // buttons are made.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("关闭"));
    // The other tests of this program read Qt's own texts untranslated.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
