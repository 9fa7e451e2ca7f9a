#!/usr/bin/env bash
# orvanta-database against the private MariaDB (ORVANTA_DB_SOCKET, ORVANTA_DB_USER, ORVANTA_DB_PASSWORD,
# as scripts/test exports them): a database of the first release filled with the demo office, upgraded,
# has the tables, columns, indexes, triggers and version of a database created new, keeps its data,
# gains the system rows of this release and follows changes; a second upgrade changes no version, and a
# database newer than the scripts is refused.
#
#   upgrade.sh <source directory>
set -euo pipefail

root=$1
tool=$root/database/orvanta-database
export MYSQL_PWD=$ORVANTA_DB_PASSWORD
client=(--socket="$ORVANTA_DB_SOCKET" --user="$ORVANTA_DB_USER")
old=orvanta_upgrade_old_$$
new=orvanta_upgrade_new_$$

sql() { mariadb --default-character-set=utf8mb4 "${client[@]}" -N -B "$@"; }
cleanup() { sql -e "drop database if exists $old; drop database if exists $new" || true; }
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The first release: the files of load-order before the upgrades, its system data (this release's but
# for the standard rights, whose table came later, one message text and one menu entry it lacked and a
# skin name it wrote otherwise), then the demo office.
while read -r file; do
  case $file in '' | '#'* | upgrades/*) continue ;; esac
  sed -E "s/\\bqevk_oa\\b/$old/g" "$root/database/$file" | sql
done <"$root/database/load-order"
sed -E "s/\\bqevk_oa\\b/$old/g" "$root/database/system.sql" | sed '/^INSERT IGNORE INTO standard_rights/,/;$/d' | sql
sql -e "delete from \`$old\`.message_texts where code = '001_001_00018';
        delete from \`$old\`.sys_menu where id = 234;
        update \`$old\`.jmzt set \`界面名称\` = '旧名称' where \`界面编号\` = '1'"
sed -E "s/\\bqevk_oa\\b/$old/g" "$root/database/demo.sql" | sql
[ "$("$tool" version --database "$old" "${client[@]}")" = "$old: version 0, newest 2" ] || fail "the first release is not version 0"

"$tool" upgrade --database "$old" "${client[@]}"
"$tool" create --database "$new" --demo "${client[@]}"

# The same structure, in every table's columns, indexes and triggers.
describe() {
  sql -e "select table_name, column_name, column_type, is_nullable, coalesce(column_default, 'NULL'), extra
            from information_schema.columns where table_schema = '$1' order by 1, 2;
          select table_name, index_name, seq_in_index, column_name, non_unique
            from information_schema.statistics where table_schema = '$1' order by 1, 2, 3;
          select trigger_name, event_manipulation, event_object_table, action_timing, action_statement, definer
            from information_schema.triggers where trigger_schema = '$1' order by 1;
          select routine_name, routine_type from information_schema.routines where routine_schema = '$1' order by 1;
          select version from \`$1\`.schema_version;"
}
if ! diff <(describe "$old") <(describe "$new") >&2; then fail "the upgraded database differs from a new one"; fi

# The data stayed, and the upgraded database follows changes like a new one.
for table in personnel_file gly house_listings clients notices zg_rc sys_menu message_texts internal_functions \
  display_schemes display_scheme_columns standard_rights menu_rights; do
  [ "$(sql -e "select count(*) from \`$old\`.$table")" = "$(sql -e "select count(*) from \`$new\`.$table")" ] ||
    fail "$table has other rows after the upgrade than in a new database"
done
[ "$(sql -e "select \`界面名称\` from \`$old\`.jmzt where \`界面编号\` = '1'")" = 绿色风格 ] ||
  fail "the upgrade left a skin of an older release as it was"
[ "$(sql -e "select \`主标题\` from \`$old\`.xtsz")" = 安居置业办公自动化系统 ] || fail "the upgrade changed the office's settings"
before=$(sql -e "select version from \`$old\`.change_counters where table_name = 'personnel_file'")
sql -e "update \`$old\`.personnel_file set \`姓名\` = '改名' where \`员工编号\` = '1001'"
[ "$(sql -e "select version from \`$old\`.change_counters where table_name = 'personnel_file'")" -gt "$before" ] ||
  fail "a renamed employee does not raise the counter"
sql -e "insert into \`$old\`.presence (account) values ('1001')"
[ "$(sql -e "select count(*) from \`$old\`.presence_changes where account = '1001' and since is not null")" = 1 ] ||
  fail "an arrival is not logged"

# Again: nothing to do. Newer than the scripts: refused, and left as it is.
"$tool" upgrade --database "$old" "${client[@]}" | grep -q "version 2, the newest" || fail "a second upgrade changed the version"
sql -e "update \`$old\`.schema_version set version = 99"
if "$tool" upgrade --database "$old" "${client[@]}" 2>/dev/null; then fail "a newer database was upgraded"; fi
[ "$(sql -e "select version from \`$old\`.schema_version")" = 99 ] || fail "a refused upgrade changed the version"
if "$tool" upgrade --database "no_such_database_$$" "${client[@]}" 2>/dev/null; then fail "a missing database was upgraded"; fi
if "$tool" create --database "$new" "${client[@]}" 2>/dev/null; then fail "create ran over an existing database"; fi
echo "upgrade: ok"
