#pragma once

namespace shell {

// Rewrites css.ini from the employee's skin theme (gxsz.界面主题, "0" when empty, the jmzt row of that
// number): the style list naming the theme and one style section with every skin key. When the theme
// cannot be read, names no theme row, has no name or lacks a skin column, css.ini stays as it was.
void export_theme_to_skin_file();

}  // namespace shell
