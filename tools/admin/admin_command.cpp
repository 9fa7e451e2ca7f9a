/*
 * Reads the argument list in one pass: options first, then the command name, then everything left
 * as the command's arguments. The result is checked against a table of argument counts, for the
 * acting administrator where one is needed, and for numbers where the command takes them. The
 * first failure sets the problem text and returns nullopt, so the caller connects to nothing on a
 * malformed command line.
 */
#include "admin_command.h"

#include <QHash>

namespace {

struct CommandShape {
    int least;  // arguments at least
    int most;   // at most; -1: any number
    bool needs_administrator;
};

const QHash<QString, CommandShape>& command_shapes() {
    // A name added here also needs a branch in run_as_administrator in main.cpp, which treats
    // whatever it does not recognise as audit. The count includes the account, so grant with {2,
    // -1} wants an account and at least one menu item.
    static const QHash<QString, CommandShape> shapes{
        {QStringLiteral("create-account"), {1, 1, true}}, {QStringLiteral("reset-password"), {1, 1, true}},
        {QStringLiteral("lock"), {1, 1, true}},           {QStringLiteral("unlock"), {1, 1, true}},
        {QStringLiteral("grant"), {2, -1, true}},         {QStringLiteral("revoke"), {2, -1, true}},
        {QStringLiteral("sessions"), {0, 0, true}},       {QStringLiteral("end-sessions"), {1, 1, true}},
        {QStringLiteral("audit"), {0, 1, true}},          {QStringLiteral("bootstrap"), {1, 1, false}},
        {QStringLiteral("add-employee"), {1, 1, true}},   {QStringLiteral("grant-role"), {2, -1, true}},
    };
    return shapes;
}

bool is_number(const QString& text) {
    bool number = false;
    // toInt runs first and sets number. "abc" gives 0, which passes the comparison, so number has
    // to be tested too; "-3" and values too large for an int are refused, "0" is accepted.
    return text.toInt(&number) >= 0 && number;
}

}  // namespace

std::optional<AdminCommand> parse_admin_command(const QStringList& arguments, QString& problem) {
    AdminCommand command;
    qsizetype at = 0;
    QString option;
    std::optional<QString> attached_value;  // the value of --option=value
    // An option's value: attached with "=", else the next argument.
    const auto option_value = [&](QString& value) {
        // Taking the next argument moves the loop's own index, so the loop then steps past the
        // value. That argument is taken even when it starts with "--".
        QString given;
        if (attached_value)
            given = *attached_value;
        else if (at + 1 < arguments.size())
            given = arguments.at(++at);
        // An empty value counts as missing, so "--user=" is refused just like "--user" at the end
        // of the line.
        if (given.isEmpty()) {
            problem = QStringLiteral("%1 需要一个值").arg(option);
            return false;
        }
        value = given;
        return true;
    };
    for (; at < arguments.size() && arguments.at(at).startsWith(QLatin1String("--")); ++at) {
        const qsizetype equals = arguments.at(at).indexOf(QLatin1Char('='));
        // Without "=" the index is -1 and left(-1) returns the whole argument. Only the first "="
        // splits: "--name=a=b" gives the value "a=b".
        option = arguments.at(at).left(equals);
        attached_value = equals < 0 ? std::nullopt : std::optional<QString>(arguments.at(at).mid(equals + 1));
        QString port;
        // Turns false only when option_value found no value and has set the problem; an unknown
        // option returns from the last branch.
        bool known = true;
        if (option == QLatin1String("--settings"))
            known = option_value(command.settings_file);
        else if (option == QLatin1String("--socket"))
            known = option_value(command.socket);
        else if (option == QLatin1String("--host"))
            known = option_value(command.host);
        else if (option == QLatin1String("--user"))
            known = option_value(command.user);
        else if (option == QLatin1String("--database"))
            known = option_value(command.database);
        else if (option == QLatin1String("--as"))
            known = option_value(command.acting_account);
        else if (option == QLatin1String("--name"))
            known = option_value(command.employee_name);
        else if (option == QLatin1String("--sex"))
            known = option_value(command.employee_sex);
        else if (option == QLatin1String("--department"))
            known = option_value(command.employee_department);
        else if (option == QLatin1String("--post"))
            known = option_value(command.employee_post);
        else if (option == QLatin1String("--phone"))
            known = option_value(command.employee_phone);
        else if (option == QLatin1String("--port")) {
            if (!option_value(port)) return std::nullopt;
            bool number = false;
            command.port = port.toInt(&number);
            // 0 has to be refused here because AdminCommand uses it for "no port given".
            if (!number || command.port < 1 || command.port > 65535) {
                problem = QStringLiteral("端口“%1”不是端口号").arg(port);
                return std::nullopt;
            }
        } else {
            problem = QStringLiteral("不认识的选项 %1").arg(option);
            return std::nullopt;
        }
        if (!known) return std::nullopt;
    }
    if (at >= arguments.size()) {
        problem = QStringLiteral("缺少命令");
        return std::nullopt;
    }
    command.name = arguments.at(at);
    // Options after the command name are not parsed but counted as arguments: "lock 1001 --as
    // 1000" has three and is refused for its count.
    command.arguments = arguments.mid(at + 1);
    const auto shape = command_shapes().constFind(command.name);
    if (shape == command_shapes().constEnd()) {
        problem = QStringLiteral("不认识的命令 %1").arg(command.name);
        return std::nullopt;
    }
    const int count = int(command.arguments.size());
    // A most of -1 skips the upper bound. "grant 1001" has one argument, fewer than two, and is
    // refused.
    if (count < shape->least || (shape->most >= 0 && count > shape->most)) {
        problem = QStringLiteral("命令 %1 的参数个数不对").arg(command.name);
        return std::nullopt;
    }
    if (shape->needs_administrator && command.acting_account.isEmpty()) {
        problem = QStringLiteral("命令 %1 需要 --as 指定执行操作的管理员账户").arg(command.name);
        return std::nullopt;
    }
    if (command.name == QLatin1String("grant") || command.name == QLatin1String("revoke")) {
        // All items are checked before anything runs, so a typo in the third does not leave the
        // first two granted. The first argument is the account and is skipped.
        for (const QString& menu : command.arguments.mid(1)) {
            if (!is_number(menu)) {
                problem = QStringLiteral("菜单项编号“%1”不是数字").arg(menu);
                return std::nullopt;
            }
        }
    }
    if (command.name == QLatin1String("audit") && count == 1 && !is_number(command.arguments.at(0))) {
        problem = QStringLiteral("条数“%1”不是数字").arg(command.arguments.at(0));
        return std::nullopt;
    }
    return command;
}

// Repeats defaults that are set elsewhere: the settings path and database in AdminCommand, the 20
// audit rows in run_as_administrator.
QString admin_usage() {
    return QStringLiteral(
        "用法：orvanta-admin [选项] 命令 [参数]\n"
        "\n"
        "选项：\n"
        "  --settings 文件   数据库连接，格式同 sys_set.edb（默认：/etc/orvanta/sys_set.edb）\n"
        "  --socket 路径 | --host 主机 --port 端口 | --user 用户\n"
        "                    代替设置文件中的值；--user 的密码在终端询问（以套接字认证时直接回车）\n"
        "  --database 名称   数据库（默认 qevk_oa）\n"
        "  --as 账户         执行操作的管理员；其密码在终端询问\n"
        "  --name 姓名 --sex 男|女 --department 部门 [--post 职务] [--phone 电话]\n"
        "                    bootstrap、add-employee 建立员工档案时用；缺少的在终端询问\n"
        "  每个选项也可以写成 --选项=值。\n"
        "  --help | --version  显示本说明或版本\n"
        "\n"
        "命令：\n"
        "  create-account 员工编号        新建账户，询问两次新密码\n"
        "  reset-password 账户            重置密码，询问两次新密码\n"
        "  lock 账户 | unlock 账户        锁定、解锁账户\n"
        "  add-employee 员工编号          建立员工档案\n"
        "  grant 账户 菜单项编号...       授予菜单权限\n"
        "  grant-role 账户 角色...        授予角色的标准权限：staff（新账户已有）、sales、hr\n"
        "  revoke 账户 菜单项编号...      收回菜单权限\n"
        "  sessions                       列出未过期的会话\n"
        "  end-sessions 账户              结束账户的全部会话\n"
        "  audit [条数]                   最近的操作日志（默认 20 条）\n"
        "  bootstrap 员工编号             建立第一个管理员及其员工档案（需要数据库管理员的连接，\n"
        "                                 不需要 --as）\n"
        "\n"
        "密码从终端读取且不回显；标准输入不是终端时，按询问的顺序逐行读取。\n");
}
