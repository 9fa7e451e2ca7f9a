/*
 * Checks the choice of an icon theme, first as a pure function over given names and then with the
 * themes installed on the machine.
 */
#include "app/icon_theme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace {

// hicolor counts as no real choice even when the system names it. In the second case breeze wins
// although Adwaita is listed first, so the preference order decides, not the order of the
// installed list.
TEST(IconTheme, TheSystemsRealThemeWinsElseTheFirstPreferredInstalledOne) {
    const struct {
        const char* what;
        QString system;
        QStringList installed;
        QString expected;
    } cases[] = {
        {"a desktop's own theme", "Papirus", {"Papirus", "breeze", "hicolor"}, "Papirus"},
        {"no theme named", "", {"Adwaita", "breeze", "hicolor"}, "breeze"},
        {"only the base theme named", "hicolor", {"Adwaita", "hicolor"}, "Adwaita"},
        {"a named theme that is not installed", "Papirus", {"oxygen", "hicolor"}, "oxygen"},
        {"nothing usable installed", "", {"hicolor", "locolor"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::chosen_icon_theme(c.system, c.installed), c.expected) << c.what;
}

// On this machine (scripts/setup installs a full theme) the message boxes' icons come from it.
TEST(IconTheme, InstalledThemeGivesTheStandardMessageIcons) {
    // The theme name is global to the process, so it is remembered here and put back at the end
    // for the tests that follow.
    const QString before = QIcon::themeName();
    const QString theme = shell::install_icon_theme();
    ASSERT_FALSE(theme.isEmpty()) << "no full icon theme installed (scripts/setup installs breeze-icon-theme)";
    EXPECT_EQ(QIcon::themeName(), theme);
    EXPECT_TRUE(QIcon::hasThemeIcon(QStringLiteral("dialog-information")));
    EXPECT_TRUE(QIcon::hasThemeIcon(QStringLiteral("dialog-warning")));
    QIcon::setThemeName(before);
}

}  // namespace
