#pragma once
// The single pictures of a skin folder: banner, title-bar pieces, the menu column button, button
// states, window buttons, the assistant and the start-up pictures.
#include <QImage>
#include <QSize>
#include <QString>

#include "theme.h"

namespace skin_assets {

enum class ButtonState { normal, hover, disabled, pressed };
enum class TitlePiece { left, middle, right };
enum class WindowButton { minimise, maximise, restore };

// A banner with the product name and a skyline; title names what it heads.
QImage banner(const Theme& theme, QSize size, const QString& title);
// 17 × 22: the left and right pieces have the rounded corners, the middle one stretches.
QImage title_piece(const Theme& theme, TitlePiece piece);
// 9 × 79: the button beside the splitter, its arrow pointing left (hide) or right (show).
QImage column_button(const Theme& theme, bool hide);
// A rounded button face of the size; glyph -1 for none, else drawn at the left end.
QImage button_face(const Theme& theme, QSize size, ButtonState state, int glyph = -1);
// 22 × 20: minimise, maximise or restore.
QImage window_button(const Theme& theme, WindowButton kind, ButtonState state);
// 64 × 64: the assistant's figure.
QImage assistant(const Theme& theme);
// The picture of the login dialog.
QImage start_picture(const Theme& theme, QSize size);

}  // namespace skin_assets
