// The online text ("|"-separated employee numbers, GBK) and the pure geometry of the drawn online list
// with fuzzed sizes. Sizes stay within what the window can produce: widget sizes up to Qt's limit,
// pointer positions within twice that limit either way, glyphs up to 512 pixels, names up to 65,535 GBK
// bytes, bar positions within their range.
#include <QStringList>

#include <algorithm>

#include "desktop/online_geometry.h"
#include "fuzz_input.h"
#include "platform/text/gbk.h"

namespace {

constexpr int widget_limit = 16777215;

}  // namespace

// Takes the sizes and positions off the front of the input and the numbers from what remains, then
// checks shape, name positions, links, scrolling and duration against each other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const QSize glyph(int(input.in_range(0, 512)), int(input.in_range(0, 512)));
    const QSize area(int(input.in_range(0, widget_limit)), int(input.in_range(0, widget_limit)));
    const int bar_height = int(input.in_range(0, 1000));
    const int bar_width = int(input.in_range(0, 1000));
    const int extra_rows = int(input.in_range(0, 100000));
    const int x = int(input.in_range(-2 * widget_limit, 2 * widget_limit));
    const int y = int(input.in_range(-2 * widget_limit, 2 * widget_limit));
    const int maximum = int(input.in_range(0, 1000000));
    // Drawn after the maximum, which bounds it.
    const int position = int(input.in_range(0, maximum));
    const int64_t milliseconds = int64_t(input.in_range(INT64_MIN, INT64_MAX));

    // Splitting yields at least one piece even for empty text, so there is at least one row.
    const QStringList numbers = platform::from_gbk(input.rest()).split(QLatin1Char('|'));
    int longest = 0;
    for (const QString& number : numbers) longest = std::max(longest, platform::gbk_length(number));
    // The cap keeps the products below within int: (65535 + 16) * 512 is 33,562,112.
    longest = std::min(longest, 65535);
    const int rows = int(numbers.size()) + extra_rows;

    const shell::OnlineListShape shape = shell::online_list_shape(longest, rows, glyph, area, bar_height, bar_width);
    FUZZ_REQUIRE(shape.list.width() >= area.width() && shape.list.height() >= area.height());
    FUZZ_REQUIRE(shape.horizontal_bar == (shape.list.width() > area.width()));
    FUZZ_REQUIRE(shape.vertical_bar == (shape.list.height() > area.height()));
    FUZZ_REQUIRE(shape.corner_visible == (shape.horizontal_bar && shape.vertical_bar));
    // QRect's bottom() is top + height - 1, so a bar touching the lower edge ends at area.height()
    // - 1. A bar without thickness is exempt; the same goes for the vertical bar's right edge.
    FUZZ_REQUIRE(shape.horizontal_bar_rect.bottom() == area.height() - 1 || bar_height == 0);
    FUZZ_REQUIRE(shape.vertical_bar_rect.right() == area.width() - 1 || bar_width == 0);

    for (const QString& number : numbers) {
        // Names beyond the cap are treated as exactly as long as the longest.
        const int length = std::min(platform::gbk_length(number), longest);
        const int left = shell::online_name_x(longest, length, glyph.width());
        // With longest 4 and glyphs 8 wide, a name starts between 16 and 48.
        FUZZ_REQUIRE(left >= 2 * glyph.width() && left <= (longest + 2) * glyph.width());
    }

    const shell::OnlineLink link = shell::online_link_at(x, y, longest, rows, glyph);
    // Rows are 23 pixels high: y = 45 is row 1 and y = 46 row 2. The sign needs its own test
    // because -5 / 23 rounds to 0, which would pass for the first row.
    if (longest == 0 || y < 0 || y / 23 >= rows) FUZZ_REQUIRE(link == shell::OnlineLink::none);
    if (link == shell::OnlineLink::short_message) FUZZ_REQUIRE(x > (longest + 6) * glyph.width());
    if (link == shell::OnlineLink::mail) FUZZ_REQUIRE(x > (longest + 16) * glyph.width());
    const shell::OnlineLink clicked = shell::clicked_link(x, longest, glyph.width());
    // Unlike the check for the link under the pointer, this one fixes the boundary exactly. With
    // longest 4 and glyphs 8 wide, a click counts as mail from x = 129, while online_link_at may
    // report mail only from 161.
    FUZZ_REQUIRE((clicked == shell::OnlineLink::mail) == (x > (longest + 12) * glyph.width()));

    const int other = shape.vertical_bar ? bar_width : 0;
    const int offset = shell::online_scroll_offset(shape.list.width(), area.width(), other, position, maximum);
    // A list 500 wide in an area of 400 with a 16-pixel vertical bar overflows by 116, so offsets
    // run from 0 to -116. The shape check above keeps this from being negative.
    const int overflow = shape.list.width() - area.width() + other;
    FUZZ_REQUIRE(offset <= 0 && offset >= -overflow);
    // With a maximum of 0 the position is both start and end, so the full offset is not demanded.
    if (position == maximum && maximum > 0) FUZZ_REQUIRE(offset == -overflow);

    const QString duration = shell::online_duration_text(milliseconds);
    FUZZ_REQUIRE(duration.endsWith(QStringLiteral("秒")) || duration.endsWith(QStringLiteral("分钟")) ||
                 duration.endsWith(QStringLiteral("小时")) || duration.endsWith(QStringLiteral("天")));
    return 0;
}
