/*
 * Answers name lookups from a copy of the staff table held in memory and decides when that copy
 * must be read again. name_of calls make_current before it looks in the hash; make_current
 * compares version_ with the database's counter and calls load when there is no version or the two
 * differ. A set version_ marks the names as complete, so a failed check or load leaves it empty
 * and the next lookup starts with a full load.
 */
#include "personnel_names.h"

#include "platform/mysql/row_reader.h"

namespace personnel_names {
namespace {

using platform::mysql::RowReader;

const QString counter_statement =
    QStringLiteral("select version from change_counters where table_name='personnel_file'");

// The names with the counter they belong to, read in one statement so that both come from the same
// snapshot.
const QString names_statement = QStringLiteral(
    "select (select version from change_counters where table_name='personnel_file') as counter, "
    "`员工编号` as number, `姓名` as name from personnel_file");

}  // namespace

NameCache& name_cache() {
    static NameCache cache;
    return cache;
}

// Both storing and looking up go through this key, so "A01  " and "a01" meet at "a01". Spaces in
// front are kept.
QString employee_key(const QString& employee) {
    qsizetype end = employee.size();
    while (end > 0 && employee.at(end - 1) == QLatin1Char(' ')) --end;
    return employee.left(end).toCaseFolded();
}

Lookup NameCache::name_of(int32_t connection, const QString& employee) {
    if (!make_current(connection)) return {Found::failed, {}};
    const auto name = names_.constFind(employee_key(employee));
    if (name == names_.cend()) return {Found::no_such_employee, {}};
    return {Found::name, *name};
}

bool NameCache::make_current(int32_t connection) {
    // A bad handle fails without dropping the copy that belongs to the last good connection.
    if (connection <= 0) return false;
    // Another connection may lead to another database, so nothing read through the old one is
    // reused.
    if (connection != connection_) {
        connection_ = connection;
        version_.reset();
        names_.clear();
    }
    // The flag alone is not enough: after a change of connection it can still be true while
    // version_ is empty.
    if (checked_in_run_ && version_) return true;
    if (version_) {
        RowReader counter(connection, counter_statement);
        int64_t version = 0;
        if (!counter.on_row() || !counter.read(QStringLiteral("version"), version)) {
            version_.reset();
            names_.clear();
            return false;
        }
        // Any difference leads to a reload, a lower counter included.
        if (version == *version_) {
            checked_in_run_ = true;
            return true;
        }
    }
    if (!load(connection)) return false;
    checked_in_run_ = true;
    return true;
}

bool NameCache::load(int32_t connection) {
    // The old copy goes first, so a return halfway leaves no names rather than outdated ones. New
    // rows gather in a local hash until all are read.
    version_.reset();
    names_.clear();
    RowReader rows(connection, names_statement);
    if (!rows.valid()) return false;
    std::optional<int64_t> version;
    QHash<QString, QString> names;
    for (; rows.on_row(); rows.next_row()) {
        QString counter;
        QString number;
        QString name;
        if (!rows.read(QStringLiteral("counter"), counter) || !rows.read(QStringLiteral("number"), number) ||
            !rows.read(QStringLiteral("name"), name))
            return false;
        // A NULL counter (no row for personnel_file) reads as "": such a database cannot tell changes.
        bool is_number = false;
        const int64_t value = counter.toLongLong(&is_number);
        if (!is_number) return false;
        version = value;
        // If two numbers fold to the same key, the later row's name stays.
        names.insert(employee_key(number), name);
    }
    if (!version) {
        // No staff at all: the counter still tells whether that changes.
        RowReader counter(connection, counter_statement);
        int64_t value = 0;
        if (!counter.on_row() || !counter.read(QStringLiteral("version"), value)) return false;
        version = value;
    }
    // An empty table also gets a version, so lookups answer no_such_employee instead of failed.
    version_ = version;
    names_ = std::move(names);
    return true;
}

}  // namespace personnel_names
