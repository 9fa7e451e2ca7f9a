#pragma once
// The current skin as dll_界面色.dll in the program directory answers it: the plug-in the Shell
// dresses its own windows from, so that the windows of the plug-ins look like the main window. Add
// skin_plugin.cpp to the sources of a plug-in that uses it.
#include <QString>

class QWidget;

// The file a picture or image-list getter of the skin plug-in names (e.g.
// "外部接口_界面色_取树型框小图片图片组"); "" when the plug-in or the getter is missing.
QString skin_file(const char* getter);

// Puts the skin's colours on a window and everything in it: the background on the window and its
// buttons, the component background in its lists and fields. Without the skin plug-in or a current
// style in css.ini the window keeps its look.
void apply_skin_colours(QWidget* window);
