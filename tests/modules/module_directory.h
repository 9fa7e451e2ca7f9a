#pragma once
// A program directory for one test: copies of the recording fakes and of the three sample modules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline const QStringList sample_modules{QStringLiteral("dll_房源.dll"), QStringLiteral("dll_客户.dll"),
                                        QStringLiteral("dll_公告.dll")};

class ModuleDirectory {
public:
    ModuleDirectory() : directory_(QStringLiteral(ORVANTA_FAKES_DIR "/../modules-XXXXXX")) {
        EXPECT_TRUE(directory_.isValid());
        const QDir fakes(QStringLiteral(ORVANTA_FAKES_DIR));
        for (const QString& file : fakes.entryList(QDir::Files)) copy(fakes.filePath(file));
        const QDir modules(QStringLiteral(ORVANTA_MODULES_DIR));
        for (const QString& file : sample_modules) copy(modules.filePath(file));
    }

    // The directory with a trailing "/", as run_directory holds it.
    QString path() const { return directory_.path() + QLatin1Char('/'); }

private:
    void copy(const QString& source) {
        EXPECT_TRUE(QFile::copy(source, QDir(directory_.path()).filePath(QFileInfo(source).fileName())))
            << qPrintable(source);
    }

    QTemporaryDir directory_;
};
