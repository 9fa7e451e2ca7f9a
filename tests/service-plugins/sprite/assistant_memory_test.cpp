// Where each employee left the assistant window: kept in sys_qe.ini and restored at his next login.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <optional>
#include <ostream>
#include <vector>

#include "assistant_memory.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/text/gbk.h"

// Stands in the global namespace beside QRect, where GoogleTest finds it by argument-dependent
// lookup; inside the unnamed namespace below it would not be found.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

namespace {

// Settings of other parts of the program that share the file. Storing a place must leave them as
// they are.
const QString other_settings = QStringLiteral("[odbc]\r\nserver=localhost\r\n[login]\r\nlast_employee=1001\r\n");

class AssistantMemory : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }

    QString path(const QString& name) const { return directory.path() + QLatin1Char('/') + name; }

    QTemporaryDir directory;
};

// The assistant driver copied into the test's directory, its program directory: each run is one login.
class RememberedAcrossLogins : public AssistantMemory {
protected:
    void SetUp() override {
        // GoogleTest calls only the overriding SetUp, so the check of the directory has to be
        // called from here.
        AssistantMemory::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_ASSISTANT_DRIVER), path("assistant_driver")));
        // The copy has to be executable by its owner, or the process cannot be started.
        QFile(path("assistant_driver")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(platform::write_file(path("sys_qe.ini"), other_settings.toLatin1()));
    }

    // Logs the employee in: where the window stood. With `moved_to`, he then moves and sizes it there
    // and the session ends.
    QRect log_in(const QString& employee, std::optional<QRect> moved_to = std::nullopt) const {
        // The plug-in is not copied, so the driver receives its full path in the real program
        // directory.
        QStringList arguments = {QStringLiteral(ORVANTA_PROGRAM_DIR "/dll_精灵窗口.dll"), employee};
        // Gives the driver either two arguments or six, the only numbers it accepts.
        if (moved_to)
            for (const int number : {moved_to->x(), moved_to->y(), moved_to->width(), moved_to->height()})
                arguments << QString::number(number);
        QProcess driver;
        driver.start(path("assistant_driver"), arguments);
        // The driver pauses one second for the window to settle, and a second time after a move,
        // so the limit is far above a normal run.
        EXPECT_TRUE(driver.waitForFinished(60000));
        EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().constData();
        // The driver prints the place before it moves the window, so a call with `moved_to` also
        // returns where the window opened, not where it was left. The last number carries the line
        // break, hence the trim.
        const QStringList numbers = QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char(' '));
        // An invalid rectangle stands for a run that printed no place.
        if (numbers.size() != 4) return {};
        return {numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].trimmed().toInt()};
    }

    QString stored(const QString& key) const {
        return platform::read_ini_value(path("sys_qe.ini"), QStringLiteral("assistant_window"), key);
    }
};

}  // namespace

TEST_F(RememberedAcrossLogins, EachEmployeeFindsTheWindowWhereHeLeftIt) {
    const QRect beside = log_in("1001");
    ASSERT_TRUE(beside.isValid());
    // Right of the driver's main window (client area 100, 100, 600 × 400, in a thin frame), top-aligned.
    EXPECT_GT(beside.x(), 700);
    // The main window's client area ends at 100 + 600 = 700. Its frame and the gap to the
    // assistant have to fit into the remaining pixels below 720.
    EXPECT_LT(beside.x(), 720);
    EXPECT_NEAR(beside.y(), 100, 4);
    EXPECT_EQ(stored("1001"), "");  // a place he did not choose is not kept

    // Starts at y 650, below the main window's client area, which ends at 500, so it cannot be
    // mistaken for the default place.
    const QRect chosen(300, 650, 260, 180);
    log_in("1001", chosen);
    EXPECT_EQ(stored("1001"), "300,650,260,180");
    // This run moves nothing, so the place must come from the file written when the previous
    // session ended.
    EXPECT_EQ(log_in("1001"), chosen);
    EXPECT_EQ(log_in("1002"), beside);
    EXPECT_EQ(platform::read_ini_value(path("sys_qe.ini"), QStringLiteral("login"), QStringLiteral("last_employee")),
              "1001");
}

TEST_F(RememberedAcrossLogins, APlaceOffEveryScreenGivesWayToTheOneBesideTheMainWindow) {
    const QRect beside = log_in("1001");
    // Written straight into the file, as if the screen the window once stood on were gone.
    ASSERT_TRUE(platform::write_ini_value(path("sys_qe.ini"), QStringLiteral("assistant_window"),
                                          QStringLiteral("1001"), QStringLiteral("5000,5000,260,180")));
    EXPECT_EQ(log_in("1001"), beside);
    EXPECT_EQ(stored("1001"), "5000,5000,260,180");  // kept until he places the window himself
}

TEST_F(AssistantMemory, EveryEmployeeNumberKeepsItsOwnPlaceWithoutBreakingTheFile) {
    const QString file = path("sys_qe.ini");
    ASSERT_TRUE(platform::write_file(file, other_settings.toLatin1()));
    // Names with characters that mean something in an ini file. Written as it stands, the third
    // would open a second [login] section with last_employee=0, which the checks at the end would
    // notice.
    const std::vector<QString> employees = {"1001", "a'b", "x]\r\n[login]\r\nlast_employee=0", "张三", "_31", "1 2",
                                            "=",    "1002"};
    // Each employee gets a place of his own, so a mix-up shows: index 3 is stored at (3, 10) with
    // the size 200 x 103.
    for (size_t i = 0; i < employees.size(); ++i)
        ASSERT_TRUE(remember_place(file, employees[i], {QPoint(int(i), 10), QSize(200, 100 + int(i))}));
    // Replaces the place the loop has just stored for 1002, the last in the list, which is why the
    // loop below stops one short. It also covers a negative coordinate, and QSize() is an empty
    // size.
    ASSERT_TRUE(remember_place(file, "1002", {QPoint(-40, 20), QSize()}));  // sized by its content

    for (size_t i = 0; i + 1 < employees.size(); ++i) {
        const std::optional<RememberedPlace> place = remembered_place(file, employees[i]);
        ASSERT_TRUE(place.has_value()) << qPrintable(employees[i]);
        EXPECT_EQ(place->position, QPoint(int(i), 10)) << qPrintable(employees[i]);
        EXPECT_EQ(place->size, QSize(200, 100 + int(i))) << qPrintable(employees[i]);
    }
    const std::optional<RememberedPlace> content_sized = remembered_place(file, "1002");
    ASSERT_TRUE(content_sized.has_value());
    EXPECT_EQ(content_sized->position, QPoint(-40, 20));
    EXPECT_TRUE(content_sized->size.isEmpty());
    EXPECT_FALSE(remembered_place(file, "1003").has_value());
    EXPECT_EQ(platform::read_ini_value(file, QStringLiteral("login"), QStringLiteral("last_employee")), "1001");
    // Decoded before counting, because the second byte of a GBK character can have the value of a
    // bracket.
    EXPECT_EQ(platform::from_gbk(platform::read_file(file)).count(QLatin1Char('[')), 3);  // odbc, login, ours
}

TEST_F(AssistantMemory, AnUnreadablePlaceIsNone) {
    const QString file = path("sys_qe.ini");
    // Too few numbers, one that is no number, nothing at all, and too many: a place counts only
    // with exactly four numbers.
    for (const QString& value : {QString("1,2,3"), QString("1,2,x,4"), QString(""), QString("1,2,3,4,5")}) {
        ASSERT_TRUE(platform::write_ini_value(file, QStringLiteral("assistant_window"), QStringLiteral("1001"), value));
        EXPECT_FALSE(remembered_place(file, "1001").has_value()) << qPrintable(value);
    }
    EXPECT_FALSE(remembered_place(path("missing.ini"), "1001").has_value());
}
