/*
 * Checks how parse_admin_command turns an argument list into a command, or into no command and a
 * problem text. The words helper makes the lists from readable command lines. The tests cover both
 * spellings of option values, the default settings path, and input that must be refused.
 */
#include <gtest/gtest.h>

#include "admin_command.h"

namespace {

// Runs of spaces count as one separator, so this cannot produce an empty argument; a case that
// needs one has to build its list by hand.
QStringList words(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}  // namespace

TEST(AdminCommand, EveryOptionTakesItsValueAttachedOrAsTheNextArgument) {
    const char* const spellings[] = {
        "--settings /srv/a.edb --socket /run/db.sock --host db.office --port 3307 --user root --database oa2 "
        "--as 1001 lock 1002",
        "--settings=/srv/a.edb --socket=/run/db.sock --host=db.office --port=3307 --user=root --database=oa2 "
        "--as=1001 lock 1002",
    };
    // Both spellings must give the same result, field by field, including the command name and its
    // remaining arguments.
    for (const char* spelling : spellings) {
        QString problem;
        const std::optional<AdminCommand> command = parse_admin_command(words(spelling), problem);
        // Stops the test before an empty optional is dereferenced below, and prints the parser's
        // own explanation.
        ASSERT_TRUE(command) << spelling << ": " << problem.toStdString();
        EXPECT_EQ(command->settings_file, QStringLiteral("/srv/a.edb"));
        EXPECT_EQ(command->socket, QStringLiteral("/run/db.sock"));
        EXPECT_EQ(command->host, QStringLiteral("db.office"));
        EXPECT_EQ(command->port, 3307);
        EXPECT_EQ(command->user, QStringLiteral("root"));
        EXPECT_EQ(command->database, QStringLiteral("oa2"));
        EXPECT_EQ(command->acting_account, QStringLiteral("1001"));
        EXPECT_EQ(command->name, QStringLiteral("lock"));
        EXPECT_EQ(command->arguments, QStringList{QStringLiteral("1002")});
    }
}

TEST(AdminCommand, TheSettingsAreTheSitesUnlessGiven) {
    QString problem;
    const std::optional<AdminCommand> command = parse_admin_command(words("--as 1001 sessions"), problem);
    ASSERT_TRUE(command) << problem.toStdString();
    EXPECT_EQ(command->settings_file, QStringLiteral("/etc/orvanta/sys_set.edb"));
}

TEST(AdminCommand, MissingOrBadValuesAreRefusedWithTheOption) {
    // The second column is text the problem must contain: the option's name when its value is
    // missing or the option is unknown, but the rejected value itself for the two ports, such as
    // x1 for --port=x1.
    const struct {
        QStringList arguments;
        const char* problem_names;
    } cases[] = {
        {words("--settings"), "--settings"},
        {words("--settings= --as 1001 sessions"), "--settings"},
        {QStringList{QStringLiteral("--user"), QString(), QStringLiteral("bootstrap"), QStringLiteral("1001")},
         "--user"},
        {words("--port=0 bootstrap 1001"), "0"},
        {words("--port=x1 bootstrap 1001"), "x1"},
        {words("--colour=blue bootstrap 1001"), "--colour"},
    };
    for (const auto& each : cases) {
        QString problem;
        EXPECT_FALSE(parse_admin_command(each.arguments, problem))
            << each.arguments.join(QLatin1Char(' ')).toStdString();
        // Only a fragment is compared, so the message may be reworded as long as it still names
        // the culprit.
        EXPECT_TRUE(problem.contains(QString::fromUtf8(each.problem_names))) << problem.toStdString();
    }
}
