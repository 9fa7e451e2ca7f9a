// Pure pieces of the module kit: how large a module window may be on a screen and beside its layout's
// needs.
#include <gtest/gtest.h>

#include "module_kit/module_window.h"

namespace {

TEST(ModuleWindow, AWindowFitsItsScreenButNotBelowItsLayoutsNeeds) {
    const QRect small(0, 24, 800, 576);  // 800x600 less a panel
    const QRect large(0, 0, 1280, 1024);
    const struct {
        QSize wanted;
        QSize least;
        QRect available;
        QSize size;
    } cases[] = {
        {{760, 480}, {400, 300}, large, {760, 480}},
        {{860, 520}, {400, 300}, small, {784, 520}},  // room for the window's frame
        {{760, 580}, {400, 300}, small, {760, 528}},
        {{900, 600}, {600, 300}, small, {784, 528}},
        {{900, 520}, {820, 560}, small, {820, 560}},  // the layout wins: the window sticks out, nothing is cut
        {{300, 200}, {400, 250}, large, {400, 250}},
        {{760, 480}, {400, 300}, {}, {760, 480}},  // no screen known
        {{300, 200}, {400, 250}, {}, {400, 250}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(module_kit::fitted_size(c.wanted, c.least, c.available), c.size)
            << c.wanted.width() << "x" << c.wanted.height() << " at least " << c.least.width() << "x"
            << c.least.height();
}

}  // namespace
