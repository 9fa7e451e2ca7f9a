/*
 * Exercises mutexes shared by name between processes, which are kept as lock files in a per-user
 * directory. Creating takes the lock or returns 0, while opening merely reports whether somebody
 * holds it. A forked child acts as the second process and is killed outright, to show that a lock
 * does not outlive its holder. The fixture points XDG_RUNTIME_DIR at a temporary directory before
 * a test body runs and puts the old value back afterwards.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <orvanta_sdk.h>

#include "platform/system/named_mutex.h"

namespace {

const char* const mutex_name = "qe_oa11300521";

// Each test gets its own runtime directory, so no lock of another run can interfere.
class NamedMutexTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        saved = qgetenv("XDG_RUNTIME_DIR");
        // An unset variable and an empty one both read as an empty array, so this flag is needed
        // to restore the right one of the two.
        had_runtime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override {
        if (had_runtime) {
            qputenv("XDG_RUNTIME_DIR", saved);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }

    QTemporaryDir runtime;
    QByteArray saved;
    bool had_runtime = false;
};

// Another process that takes the mutex, reports whether it got it and then holds on until killed.
class HoldingProcess {
public:
    // Returns once the child has tried to take the mutex: the read blocks until the one-byte
    // answer arrives. If the pipe, the fork or the answer fails, the answer stays '?' and counts
    // as not holding.
    explicit HoldingProcess(const char* name) {
        int report[2];
        if (pipe(report) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(report[0]);
            const char got = CreateMutexA(nullptr, 1, name) > 0 ? '1' : '0';
            // The child leaves through _exit, which skips exit handlers and destructors. It shares
            // the fixture's state by copy and must not remove the parent's temporary directory.
            if (write(report[1], &got, 1) != 1) _exit(2);
            // Keeps the child alive, and with it the lock, until a signal ends it.
            pause();
            _exit(0);
        }
        // The parent gives up its own writing end before reading. Otherwise a child that died
        // without answering would leave the read waiting forever.
        close(report[1]);
        if (pid_ > 0 && read(report[0], &answer_, 1) != 1) answer_ = '?';
        close(report[0]);
    }
    ~HoldingProcess() { kill_it(); }

    bool holds() const { return answer_ == '1'; }

    // Ends the process the hard way: no clean-up of its own can release the lock.
    void kill_it() {
        // Guards more than a repeated call: kill with -1 would signal every process the user may
        // signal, and with 0 the caller's whole group.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waits until the child is really gone, so its lock has been released when the caller
        // tests it next.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    char answer_ = '?';
};

TEST_F(NamedMutexTest, OneHolderAtATimeWithinAProcess) {
    EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, 0, mutex_name), 0);
    const int32_t held = CreateMutexA(nullptr, 1, mutex_name);
    ASSERT_GT(held, 0);
    // A second attempt fails even inside the holding process, so the lock is not recursive.
    EXPECT_EQ(CreateMutexA(nullptr, 1, mutex_name), 0);
    const int32_t other_name = CreateMutexA(nullptr, 1, "another");
    EXPECT_GT(other_name, 0);
    EXPECT_EQ(CloseHandle(other_name), 1);

    const int32_t opened = OpenMutexA(MUTEX_ALL_ACCESS, 0, mutex_name);
    EXPECT_GT(opened, 0);
    EXPECT_NE(opened, held);
    EXPECT_EQ(CloseHandle(opened), 1);
    EXPECT_TRUE(platform::named_mutex_held(QString::fromUtf8(mutex_name)));  // closing an opened handle keeps it

    EXPECT_EQ(CloseHandle(held), 1);
    // A handle closes once; closing it again reports 0.
    EXPECT_EQ(CloseHandle(held), 0);
    EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, 0, mutex_name), 0);
    const int32_t again = CreateMutexA(nullptr, 1, mutex_name);
    EXPECT_GT(again, 0);
    EXPECT_EQ(CloseHandle(again), 1);
}

TEST_F(NamedMutexTest, AnotherProcessHoldsItUntilItDies) {
    HoldingProcess other(mutex_name);
    ASSERT_TRUE(other.holds());
    const int32_t opened = OpenMutexA(MUTEX_ALL_ACCESS, 0, mutex_name);
    EXPECT_GT(opened, 0);
    EXPECT_EQ(CloseHandle(opened), 1);
    EXPECT_EQ(CreateMutexA(nullptr, 1, mutex_name), 0);

    other.kill_it();
    EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, 0, mutex_name), 0);
    const int32_t mine = CreateMutexA(nullptr, 1, mutex_name);
    EXPECT_GT(mine, 0);

    // The reverse direction: now this process holds the mutex and the child is turned away.
    HoldingProcess refused(mutex_name);
    EXPECT_FALSE(refused.holds());
    EXPECT_EQ(CloseHandle(mine), 1);
}

TEST_F(NamedMutexTest, OpeningOnlyTestsTheLock) {
    // The lock file exists and nobody holds the lock.
    ASSERT_EQ(CloseHandle(CreateMutexA(nullptr, 1, mutex_name)), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, 0, mutex_name), 0);
    // The temporary child is killed at the end of this statement. That it got the mutex shows that
    // the three tests above left no lock behind.
    EXPECT_TRUE(HoldingProcess(mutex_name).holds());
    // A name never created leaves no file behind when tested.
    EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, 0, "never created"), 0);
    EXPECT_FALSE(QFileInfo::exists(platform::named_mutex_path(QStringLiteral("never created"))));
}

TEST_F(NamedMutexTest, AnyNameGivesAFileInTheRuntimeDirectory) {
    // Slashes, parent steps, non-ASCII text and an empty name must all end up as a file directly
    // in the runtime directory.
    for (const char* name : {"qe_oa11300521", "../../etc/passwd", "a/b\\c", "互斥量 名称", ""}) {
        const QFileInfo file(platform::named_mutex_path(QString::fromUtf8(name)));
        EXPECT_EQ(file.absolutePath(), runtime.path()) << name;
        EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("orvanta-mutex-"))) << name;
    }
    EXPECT_NE(platform::named_mutex_path(QStringLiteral("a")), platform::named_mutex_path(QStringLiteral("A")));
}

TEST_F(NamedMutexTest, WithoutARuntimeDirectoryUsesAPrivateOneInTmp) {
    qunsetenv("XDG_RUNTIME_DIR");
    const QString expected = QStringLiteral("/tmp/orvanta-%1").arg(getuid());
    EXPECT_EQ(platform::mutex_directory(), expected);
    struct stat status {};
    // lstat looks at the entry itself, so a symbolic link to a suitable directory would not pass
    // as one.
    ASSERT_EQ(lstat(QFile::encodeName(expected).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, geteuid());
}

TEST_F(NamedMutexTest, PrivateDirectoryIsCreatedAndNeverTakenFromOthers) {
    const QString fresh = runtime.path() + QStringLiteral("/fresh");
    EXPECT_TRUE(platform::ensure_private_directory(fresh));
    EXPECT_EQ(QFile::permissions(fresh) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    // The second call finds the directory already there and accepts it, as it still has private
    // permissions.
    EXPECT_TRUE(platform::ensure_private_directory(fresh));

    const QString open_to_others = runtime.path() + QStringLiteral("/shared");
    ASSERT_EQ(mkdir(QFile::encodeName(open_to_others).constData(), 0755), 0);
    // The mode given to mkdir is reduced by the process's umask, so it is set again to be exactly
    // 0755.
    ASSERT_EQ(chmod(QFile::encodeName(open_to_others).constData(), 0755), 0);
    EXPECT_FALSE(platform::ensure_private_directory(open_to_others));

    const QString link = runtime.path() + QStringLiteral("/link");
    // The link's target was accepted above, so the refusal is due to the link itself.
    ASSERT_TRUE(QFile::link(fresh, link));
    EXPECT_FALSE(platform::ensure_private_directory(link));
}

}  // namespace
