#pragma once
// The main window built in-process over the recording fakes, and a folder for the skin files the fake
// skin plug-in names.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"
#include "fake_recorder.h"
#include "platform/files/files.h"
#include "platform/units/image_list.h"
#include "platform/units/window.h"
#include "session/main_window_design.h"
#include "session/session.h"

class SkinFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::reset();
        shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
        shell::session().user_record = QStringList{QStringLiteral("E001"), QStringLiteral("token")};
        window.reset(shell::build_main_window());
        shell::set_main_window(window.get());
        ASSERT_TRUE(files.isValid());
    }
    void TearDown() override { shell::set_main_window(nullptr); }

    // Writes bytes to a file of the folder and makes the fake getter answer its path.
    void answer_with_file(const QString& getter, const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        ASSERT_TRUE(platform::write_file(path, bytes));
        fakes::set_answer(getter, path);
    }

    std::unique_ptr<platform::Window> window;
    QTemporaryDir files;
};

// A PNG picture of one colour.
inline QByteArray solid_picture(QSize size, const QColor& colour) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&png, "PNG"));
    return png.data();
}

// The bytes of an image list of the pictures.
inline QByteArray image_list_bytes(QSize size, const QList<QImage>& pictures) {
    platform::ImageList list(size);
    for (const QImage& picture : pictures) list.append(picture);
    return list.to_bytes();
}
