#pragma once
// What the Shell hands the plug-in once after login, for the calls that do not carry it.
#include <QString>

#include <cstdint>

struct SpriteSession {
    int32_t connection = 0;
    int32_t main_window = 0;     // parent of the plug-in's dialogs
    int32_t callback_label = 0;  // the Shell's callback label
    QString employee;            // whose menu rights the tree shows
};

SpriteSession& sprite_session();
