#pragma once
// 关于本系统: the about box of dll_关于.dll, with the product title dll_公共接口.dll gives, as the main
// window's about button shows it.
#include <cstdint>

class QWidget;

// Shows the box and returns when it is closed; says so when dll_关于.dll is missing or unusable.
void show_about_system(int32_t connection, QWidget* parent);
