/*
 * Loads a small fixture module through two sets of functions: the C entry points, which take GBK
 * names and leave their failure in library_error(), and the platform functions, which take QString
 * and return the failure with the result. A handle is a positive number and 0 means failure. The
 * tests share one process and the module keeps a call counter, so each test frees every handle it
 * gets; a reference left over would keep the counter running into the next test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <orvanta_sdk.h>

#include "platform/files/files.h"
#include "platform/library/library.h"
#include "platform/text/gbk.h"

namespace {

using platform::LibraryFailure;

// The fixture module is built as "Fixture_模块.dll"; callers spell it in another case, in GBK.
QByteArray fixture_path(const char* spelling = "fixture_模块.DLL") {
    // Returned by value: callers use constData() within the same expression, while the temporary
    // is still alive.
    return platform::to_gbk(QStringLiteral(ORVANTA_LIBRARY_FIXTURE_DIR "/") + QString::fromUtf8(spelling));
}

using VersionFunction = const char* (*)();
using CounterFunction = int32_t (*)();

// Turns the UTF-8 literal into the GBK bytes GetProcAddress expects. The caller casts the result
// to the export's real signature.
void* lookup(int32_t handle, const char* utf8_name) {
    return GetProcAddress(handle, platform::to_gbk(QString::fromUtf8(utf8_name)).constData());
}

TEST(Library, LoadsIgnoringCaseAndCallsAnExportWithAChineseName) {
    const int32_t handle = LoadLibraryA(fixture_path().constData());
    ASSERT_GT(handle, 0) << platform::library_error().detail.toStdString();
    const auto version = reinterpret_cast<VersionFunction>(lookup(handle, "系统接口_取版本信息"));
    ASSERT_NE(version, nullptr);
    // The text lies inside the module, so it has to be read before FreeLibrary.
    EXPECT_EQ(platform::from_gbk(version()), QStringLiteral("测试模块\r\n版本 1.0\r\n"));
    EXPECT_EQ(FreeLibrary(handle), 1);
}

TEST(Library, SameFileKeepsItsHandleAndIsUnloadedWithTheLastReference) {
    const int32_t first = LoadLibraryA(fixture_path("Fixture_模块.dll").constData());
    // Another spelling of the same file gives the same handle and adds a reference, so two
    // FreeLibrary calls are needed to unload it.
    const int32_t second = LoadLibraryA(fixture_path("FIXTURE_模块.dll").constData());
    ASSERT_GT(first, 0);
    EXPECT_EQ(second, first);
    const auto count = reinterpret_cast<CounterFunction>(lookup(first, "测试_调用次数"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 1);

    ASSERT_EQ(FreeLibrary(first), 1);  // one reference left: still loaded, state kept
    EXPECT_EQ(reinterpret_cast<CounterFunction>(lookup(first, "测试_调用次数"))(), 2);
    ASSERT_EQ(FreeLibrary(first), 1);  // last reference: unloaded, handle retired

    EXPECT_EQ(lookup(first, "测试_调用次数"), nullptr);
    // Read before the next FreeLibrary call, which fails as well and could record its own failure.
    EXPECT_EQ(platform::library_error().failure, LibraryFailure::bad_handle);
    EXPECT_EQ(FreeLibrary(first), 0);

    const int32_t again = LoadLibraryA(fixture_path().constData());
    ASSERT_GT(again, 0);
    // A retired handle is not given to the next load, so a stale copy of it cannot reach the new
    // module. The counter went 1, 2 and is back at 1, which proves the real unload.
    EXPECT_NE(again, first);
    EXPECT_EQ(reinterpret_cast<CounterFunction>(lookup(again, "测试_调用次数"))(), 1);  // a fresh copy
    EXPECT_EQ(FreeLibrary(again), 1);
}

TEST(Library, EveryFailureNamesItsReason) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QFile broken(directory.path() + QStringLiteral("/broken.dll"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a shared object");
    // Closed first so that the bytes are on disk when the loader opens the file.
    broken.close();

    const platform::LoadedLibrary missing = platform::load_library(QStringLiteral("no_such_模块.dll"));
    EXPECT_EQ(missing.handle, 0);
    EXPECT_EQ(missing.error.failure, LibraryFailure::file_missing);
    // A bare name is looked for in the program directory, and the detail gives that full path.
    EXPECT_EQ(missing.error.detail, platform::program_directory() + QStringLiteral("no_such_模块.dll"));

    const platform::LoadedLibrary unloadable =
        platform::load_library(directory.path() + QStringLiteral("\\BROKEN.dll"));
    EXPECT_EQ(unloadable.handle, 0);
    EXPECT_EQ(unloadable.error.failure, LibraryFailure::cannot_load);
    // Asked for as BROKEN.dll behind a backslash, yet the detail carries the spelling on disk.
    EXPECT_TRUE(unloadable.error.detail.contains(QStringLiteral("broken.dll")))
        << unloadable.error.detail.toStdString();

    const platform::LoadedLibrary fixture =
        platform::load_library(QString::fromUtf8(ORVANTA_LIBRARY_FIXTURE_DIR "/Fixture_模块.dll"));
    ASSERT_GT(fixture.handle, 0);
    const platform::LibrarySymbol absent = platform::library_symbol(fixture.handle, QStringLiteral("外部接口_调用dll"));
    EXPECT_EQ(absent.address, nullptr);
    EXPECT_EQ(absent.error.failure, LibraryFailure::export_missing);
    EXPECT_EQ(absent.error.detail, QStringLiteral("外部接口_调用dll"));
    EXPECT_TRUE(platform::free_library(fixture.handle));
}

TEST(Library, CEntryPointsRecordTheLastFailure) {
    EXPECT_EQ(LoadLibraryA(platform::to_gbk(QStringLiteral("no_such_模块.dll")).constData()), 0);
    EXPECT_EQ(platform::library_error().failure, LibraryFailure::file_missing);
    EXPECT_EQ(LoadLibraryA(nullptr), 0);
    EXPECT_EQ(platform::library_error().failure, LibraryFailure::file_missing);

    const int32_t handle = LoadLibraryA(fixture_path().constData());
    ASSERT_GT(handle, 0);
    // A successful load clears the failure left by the calls above.
    EXPECT_EQ(platform::library_error().failure, LibraryFailure::none);
    EXPECT_EQ(lookup(handle, "外部接口_调用dll"), nullptr);
    EXPECT_EQ(platform::library_error().failure, LibraryFailure::export_missing);
    EXPECT_EQ(GetProcAddress(handle, nullptr), nullptr);
    EXPECT_EQ(FreeLibrary(handle), 1);
    // 0 is what a failed load returns; freeing it is refused and recorded as a bad handle.
    EXPECT_EQ(FreeLibrary(0), 0);
    EXPECT_EQ(platform::library_error().failure, LibraryFailure::bad_handle);
}

}  // namespace
