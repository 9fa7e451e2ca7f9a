#pragma once
// The command line of orvanta-admin, read into what it asks for.
#include <QString>
#include <QStringList>

#include <optional>

struct AdminCommand {
    QString settings_file = QStringLiteral("/etc/orvanta/sys_set.edb");  // the database connection, as sys_set.edb
    QString socket, host, user;                                          // override the file's
    int port = 0;
    QString database = QStringLiteral("qevk_oa");
    QString acting_account;  // --as: the administrator who acts
    // --name, --sex, --department, --post, --phone: the record bootstrap and add-employee make for an
    // employee not yet in the personnel file; what is missing is asked for.
    QString employee_name, employee_sex, employee_department, employee_post, employee_phone;
    QString name;  // the command: see admin_usage
    QStringList arguments;
};

// The command of `arguments` (without the program name), or nullopt with the reason in `problem`.
std::optional<AdminCommand> parse_admin_command(const QStringList& arguments, QString& problem);

// What the program prints for --help and after a usage error.
QString admin_usage();
