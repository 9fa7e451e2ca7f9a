#pragma once
// Flat icons drawn in a 16 × 16 design grid and scaled to any square box.
#include <QPainter>
#include <QRectF>

#include "theme.h"

namespace skin_assets {

// The number of distinct glyphs draw_glyph knows (0 to glyph_count - 1).
constexpr int glyph_count = 40;

// Draws glyph (0 folder, 1 house, 2 people, 3 contract, 4 coins, 5 person, 6 building, 7 calendar,
// 8 mail, 9 bar chart, 10 bell, 11 gear, 12 wrench, 13 document, 14 eye, 15 clipboard, 16 key,
// 17 magnifier, 18 mobile phone, 19 clock, 20 lock, 21 star, 22 car, 23 chat, 24 printer, 25 check,
// 26 pie chart, 27 flag, 28 add person, 29 archive box, 30 pencil, 31 globe, 32 tag, 33 picture,
// 34 bank card, 35 shield, 36 light bulb, 37 book, 38 map pin, 39 refresh) anti-aliased into box.
void draw_glyph(QPainter& painter, const QRectF& box, int glyph, const Theme& theme);

// The icon of a menu or shortcut list at index: the glyphs first, then glyphs on a round tile.
void draw_list_icon(QPainter& painter, const QRectF& box, int index, const Theme& theme);

}  // namespace skin_assets
