/*
 * Renders the pictures and image lists of a skin, encodes them in memory and writes them as files
 * below a program directory. The skin writer sends its files through one Folder, which turns names
 * into paths and remembers failures, while the login picture goes directly through the same
 * encoding and writing helpers. An empty byte array carries an encoding failure from one step to
 * the next. The target directory has to exist before the first write, so both entry points create
 * it first and stop if that fails.
 */
#include "skin_folder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include <QPainter>
#include <cstdio>

#include "image_lists.h"
#include "pictures.h"

namespace skin_assets {
namespace {

void report(const QString& path, const char* problem) {
    std::fprintf(stderr, "skin assets: %s: %s\n", qUtf8Printable(path), problem);
}

// The picture's file bytes by the name's suffix: JPEG for .jpg; PNG for .gif and .png (the Shell and
// the plug-ins load pictures by their content, and Qt writes no GIF).
QByteArray encoded(const QString& name, const QImage& picture, const QColor& backdrop) {
    // The bytes are collected in memory, so a failed encoding is known before a file is opened.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The test is case-sensitive and everything but .jpg becomes PNG: top.jpg holds JPEG data,
    // while jl.gif holds PNG data despite its suffix.
    if (name.endsWith(QStringLiteral(".jpg"))) {
        // JPEG has no alpha channel, so the picture is first painted over the backdrop, which
        // shows through wherever the picture is transparent.
        QImage opaque(picture.size(), QImage::Format_RGB32);
        opaque.fill(backdrop);
        // The temporary painter ends with this statement, so painting is finished before the image
        // is saved.
        QPainter(&opaque).drawImage(0, 0, picture);
        if (!opaque.save(&buffer, "JPG", 92)) return {};
    } else if (!picture.save(&buffer, "PNG")) {
        return {};
    }
    return buffer.data();
}

bool write_bytes(const QString& path, const QByteArray& bytes) {
    // Empty input means that the encoding failed; stopping here keeps an existing file from being
    // replaced by an empty one.
    if (bytes.isEmpty()) {
        report(path, "cannot encode");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an earlier file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        report(path, "cannot write");
        return false;
    }
    return true;
}

// Collects the result of many writes into one directory. The theme is kept by reference and must
// outlive the object; the directory must end in a slash, because names are appended to it
// directly.
class Folder {
public:
    Folder(const QString& directory, const Theme& theme) : directory_(directory), theme_(theme) {}

    void picture(const QString& name, const QImage& picture) {
        // The write stands left of && so that it still runs after an earlier failure; with ok_
        // first, one bad file would skip all later ones. Once false, ok_ stays false.
        ok_ = write_bytes(directory_ + name, encoded(name, picture, theme_.background)) && ok_;
    }
    void image_list(const QString& name, const platform::ImageList& list) {
        ok_ = write_bytes(directory_ + name, list.to_bytes()) && ok_;
    }
    bool ok() const { return ok_; }

private:
    QString directory_;
    const Theme& theme_;
    bool ok_ = true;
};

// The three state pictures of a button kind: prefix + 正常/点燃/禁止 + ".gif".
void button_states(Folder& folder, const Theme& theme, const QString& prefix, QSize size, int glyph = -1) {
    folder.picture(prefix + QStringLiteral("正常.gif"), button_face(theme, size, ButtonState::normal, glyph));
    folder.picture(prefix + QStringLiteral("点燃.gif"), button_face(theme, size, ButtonState::hover, glyph));
    folder.picture(prefix + QStringLiteral("禁止.gif"), button_face(theme, size, ButtonState::disabled, glyph));
}

// The four state pictures of a window button: prefix + 正常/点燃/禁止/按下 + ".gif".
void window_button_states(Folder& folder, const Theme& theme, const QString& prefix, WindowButton kind) {
    folder.picture(prefix + QStringLiteral("正常.gif"), window_button(theme, kind, ButtonState::normal));
    folder.picture(prefix + QStringLiteral("点燃.gif"), window_button(theme, kind, ButtonState::hover));
    folder.picture(prefix + QStringLiteral("禁止.gif"), window_button(theme, kind, ButtonState::disabled));
    folder.picture(prefix + QStringLiteral("按下.gif"), window_button(theme, kind, ButtonState::pressed));
}

// Shared by the skin's start picture and the login picture, so both are drawn at the same size.
const QSize start_picture_size(420, 150);

}  // namespace

bool write_skin_folder(const QString& program_directory, const Theme& theme) {
    // With program directory "app" and folder "style/1" this gives "app/style/1/".
    const QString directory = program_directory + QLatin1Char('/') + theme.folder + QLatin1Char('/');
    // mkpath also creates missing parents and succeeds when the folder already exists, so a
    // repeated run overwrites the files in place.
    if (!QDir().mkpath(directory)) {
        report(directory, "cannot create the folder");
        return false;
    }
    Folder folder(directory, theme);
    const QString subtitle = QStringLiteral("房地产办公自动化平台");
    folder.picture(QStringLiteral("top.jpg"), banner(theme, QSize(800, 92), subtitle));
    folder.picture(QStringLiteral("top1.jpg"), banner(theme, QSize(600, 60), subtitle));
    folder.picture(QStringLiteral("zb.jpg"), title_piece(theme, TitlePiece::left));
    folder.picture(QStringLiteral("zj.jpg"), title_piece(theme, TitlePiece::middle));
    folder.picture(QStringLiteral("yb.jpg"), title_piece(theme, TitlePiece::right));
    folder.picture(QStringLiteral("yc.jpg"), column_button(theme, true));
    folder.picture(QStringLiteral("xs.jpg"), column_button(theme, false));
    folder.picture(QStringLiteral("jl.gif"), assistant(theme));
    folder.picture(QStringLiteral("启动界面.jpg"), start_picture(theme, start_picture_size));

    button_states(folder, theme, QStringLiteral("主程序"), QSize(74, 20));
    button_states(folder, theme, QStringLiteral("小主程序"), QSize(55, 20));
    button_states(folder, theme, QStringLiteral("大主程序"), QSize(96, 28));
    button_states(folder, theme, QStringLiteral("提醒主程序"), QSize(74, 20), 10);
    window_button_states(folder, theme, QStringLiteral("最小化"), WindowButton::minimise);
    window_button_states(folder, theme, QStringLiteral("最大化"), WindowButton::maximise);
    window_button_states(folder, theme, QStringLiteral("恢"), WindowButton::restore);

    folder.image_list(QStringLiteral("超级按钮图片组.eil"), button_group(theme));
    folder.image_list(QStringLiteral("树型框小图片组.eil"), list_icons(theme, 16));
    folder.image_list(QStringLiteral("树型框大图片组.eil"), list_icons(theme, 32));
    folder.image_list(QStringLiteral("程序树型框图片组.eil"), glyph_pictures(theme, 16, 12, false, false));
    folder.image_list(QStringLiteral("工具条图片组.eil"), glyph_pictures(theme, 24, 12, true, false));
    folder.image_list(QStringLiteral("精灵按钮正常图片.eil"), glyph_pictures(theme, 32, 8, true, false));
    folder.image_list(QStringLiteral("精灵按钮按下图片.eil"), glyph_pictures(theme, 32, 8, true, true));
    folder.image_list(QStringLiteral("图形按钮图片组.eil"), glyph_pictures(theme, 20, 8, true, false));
    folder.image_list(QStringLiteral("计算器小按钮.eil"), calculator_keys(theme, false));
    folder.image_list(QStringLiteral("计算器大按钮.eil"), calculator_keys(theme, true));
    folder.image_list(QStringLiteral("个性设置球星.eil"), avatars(theme, 0));
    folder.image_list(QStringLiteral("个性设置女.eil"), avatars(theme, 1));
    folder.image_list(QStringLiteral("个性设置男.eil"), avatars(theme, 2));
    // One failed file makes this false, but the remaining files have still been attempted.
    return folder.ok();
}

bool write_login_picture(const QString& program_directory, const Theme& theme) {
    const QString directory = program_directory + QStringLiteral("/style/");
    if (!QDir().mkpath(directory)) {
        report(directory, "cannot create the folder");
        return false;
    }
    // The .gif suffix selects PNG, so this copy is not flattened onto the background as the skin's
    // .jpg one is.
    const QString name = QStringLiteral("启动界面.gif");
    return write_bytes(directory + name, encoded(name, start_picture(theme, start_picture_size), theme.background));
}

}  // namespace skin_assets
