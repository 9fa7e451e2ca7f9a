/*
 * Builds the SQL text for the notice queries; running it is left to the caller. Names come from
 * left joins on the personnel file, so a notice stays in the result even when its publisher has no
 * entry there. The column aliases are the names the callers read by, so both must change together.
 */
#include "notice_statements.h"

namespace notices {

// The employee is matched in the join condition and not in a where clause, which would drop the
// notices he has not read. The title filter is appended after arg() has run, so a "%1" typed by
// the user is not taken for a placeholder. A title of blanks only means no filter.
QString list_statement(const QString& title_text, const QString& employee, const platform::mysql::Quote& quote) {
    QString sql = QStringLiteral(
                      "select n.`id`, n.`title`, n.`published`, p.`姓名` as `author_name`, r.`read_at` as `my_read_at` "
                      "from `notices` n left join `personnel_file` p on p.`员工编号`=n.`author` "
                      "left join `notice_reads` r on r.`notice_id`=n.`id` and r.`employee`=%1")
                      .arg(quote(employee));
    if (!title_text.trimmed().isEmpty())
        sql +=
            QStringLiteral(" where n.`title` like ") + quote(platform::mysql::contains_pattern(title_text.trimmed()));
    return sql + QStringLiteral(" order by n.`published` desc, n.`id` desc limit 1000");
}

QString notice_statement(int id) {
    return QStringLiteral(
               "select n.*, p.`姓名` as `author_name` from `notices` n left join `personnel_file` p "
               "on p.`员工编号`=n.`author` where n.`id`=%1")
        .arg(id);
}

// The inner join counts only readers who are still in the personnel file. The staff figure does
// not depend on the notice, so it is the same in every row.
QString statistics_statement() {
    return QStringLiteral(
        "select n.`id`, n.`title`, n.`published`, "
        "(select count(*) from `notice_reads` r join `personnel_file` e on e.`员工编号`=r.`employee` "
        "where r.`notice_id`=n.`id`) as `readers`, (select count(*) from `personnel_file`) as `staff` "
        "from `notices` n order by n.`published` desc, n.`id` desc");
}

// MySQL sorts NULL first in ascending order, so `is null` leads the sorting: it gives 0 for
// readers and 1 for the others. Read times of 10:00, NULL and 09:00 come out as 09:00, 10:00,
// NULL.
QString readers_statement(int id) {
    return QStringLiteral(
               "select e.`员工编号`, e.`姓名`, e.`部门`, r.`read_at` from `personnel_file` e "
               "left join `notice_reads` r on r.`employee`=e.`员工编号` and r.`notice_id`=%1 "
               "order by r.`read_at` is null, r.`read_at`, e.`员工编号`")
        .arg(id);
}

}  // namespace notices
