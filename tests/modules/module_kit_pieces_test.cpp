// Pure pieces of the module kit: how large a module window may be on a screen, and the LIKE pattern
// that finds a text as typed.
#include <gtest/gtest.h>

#include "module_kit/module_window.h"
#include "module_kit/sql_text.h"

namespace {

TEST(ModuleWindow, AWindowNeverOutgrowsTheScreensFreeArea) {
    const struct {
        QSize wanted;
        QRect available;
        QSize size;
    } cases[] = {
        {{760, 480}, {0, 0, 1280, 1024}, {760, 480}},
        {{860, 520}, {0, 0, 800, 600}, {784, 520}},  // room for the window's frame
        {{760, 580}, {0, 24, 800, 576}, {760, 528}},
        {{760, 480}, {}, {760, 480}},                // no screen known
    };
    for (const auto& c : cases) EXPECT_EQ(module_kit::bounded_size(c.wanted, c.available), c.size);
}

TEST(SqlText, APatternFindsTheTextAsTyped) {
    const module_kit::Quote quote = [](const QString& value) { return QStringLiteral("<%1>").arg(value); };
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"陈", "<%陈%>"},
        {"50%", "<%50\\%%>"},
        {"a_b", "<%a\\_b%>"},
        {"C:\\", "<%C:\\\\%>"},
        {"a%b_c\\", "<%a\\%b\\_c\\\\%>"},  // the escapes' own backslashes stay single
        {"O'Neil", "<%O'Neil%>"},  // quotes are the quoting function's
    };
    for (const auto& c : cases)
        EXPECT_EQ(module_kit::contains_pattern(QString::fromUtf8(c.text), quote), QString::fromUtf8(c.pattern)) << c.text;
}

}  // namespace
