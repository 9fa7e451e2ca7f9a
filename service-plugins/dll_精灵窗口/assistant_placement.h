#pragma once
// Where the assistant window goes and how large its list is. Pure geometry, in screen coordinates.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The window's top-left frame corner for a frame of `frame_size`: beside the main window (right of
// its frame, top-aligned, moved up only as far as the screen needs) when the screen's available area
// has room there; otherwise inside the main window's bottom-right corner, a margin from its edges, so
// that it covers no command of the main window's top bar. Either way kept on the available area.
QPoint assistant_position(const QRect& main_frame, const QRect& available, const QSize& frame_size);

// True when the rectangle lies wholly on one of the screens' available areas.
bool lies_on_an_available_area(const QRect& rect, const QList<QRect>& available_areas);

// What the list's size follows: its widest caption with picture, one row's height, the number of
// rows, the width of its frame on each side and of a vertical scroll bar.
struct ListMeasures {
    int caption_width = 0;
    int row_height = 0;
    int rows = 0;
    int frame = 0;
    int scroll_bar = 0;
};

// The list's size for its content: every row up to a maximum (beyond it the list scrolls and gets
// room for its scroll bar), a few empty rows at least, never narrower than a readable title bar.
QSize fitted_list_size(const ListMeasures& measures);
