#pragma once
// The skin values the getters answer, read from css.ini at once: the section that the style list's
// `当前风格` names.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>

struct SkinValues {
    bool read = false;                 // the file and its current style section were found
    QHash<QString, int32_t> colours;   // colour key → colour as stored (0 when missing or not a number)
    QHash<QString, QByteArray> paths;  // picture or image-list key → GBK path ("" when the key is missing)
};

// Reads the keys the getters serve (three colours, twelve picture and image-list files) from the
// current style of `css_ini`. File paths are `program_directory` + `图片路径` +
// the key's file name, with "\" turned into "/".
SkinValues read_skin_values(const QString& css_ini, const QString& program_directory);
