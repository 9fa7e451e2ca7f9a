#!/usr/bin/env bash
# Reliability drills on the whole program under its own Xvfb, with a MariaDB (on its unix socket) and a
# message server (on loopback) of its own so that it may stop and kill them:
#   - hostile texts: an employee number with a quote, an SQL fragment typed as the login number, one as
#     the skin theme, and menu entries whose paths and captions are SQL and shell fragments;
#   - the database stops while the Shell refreshes every 250 ms: at least 100 ticks pass doing nothing,
#     then the server comes back and the refresh resumes;
#   - the message server is killed: the Shell asks whether to end, and goes on when told no;
#   - the exit: the panel list and the tree state are saved, and no other data changed.
#
#   reliability_drills.sh <build directory> <source directory> <results directory>
#
# Exits 77 (skipped) without Xvfb, xdotool or the MariaDB server programs.
set -euo pipefail

build=$1 source=$2 results=$3
screenshot_tool=$build/tools/orvanta-screenshot

# shellcheck source=../../scripts/lib/xsession.sh
source "$source/scripts/lib/xsession.sh"
# shellcheck source=../../scripts/lib/mariadb.sh
source "$source/scripts/lib/mariadb.sh"
# shellcheck source=../../scripts/lib/msgserver.sh
source "$source/scripts/lib/msgserver.sh"
# shellcheck source=shell_session.sh
source "$source/tests/e2e/shell_session.sh"

command -v mariadbd >/dev/null && command -v mariadb-install-db >/dev/null || skip "the MariaDB server is not installed"
session_begin
trace_follower=""
drill_cleanup() {
  [ -n "$trace_follower" ] && kill "$trace_follower" 2>/dev/null || true
  session_cleanup
  msgserver_stop
  mariadb_stop
}
trap drill_cleanup EXIT

screen_check=$build/tests/e2e_screen_check
for program in "$build/bin/orvanta" "$screenshot_tool" "$screen_check"; do
  [ -x "$program" ] || fail "$program is missing; build the project first"
done

step "a database server and a message server of the drills' own"
mariadb_start "$session_work/mariadb" || fail "the database server did not start"
mariadb_create_user orvanta_drills
mariadb_load_demo_office "$source"
msgserver_start "$build" qevk_oa "$session_work/msgserver" || fail "the message server did not start"
export ORVANTA_DB_SOCKET=$MARIADB_SOCKET ORVANTA_DB_PORT=$MARIADB_PORT
export ORVANTA_DB_USER=$MARIADB_USER ORVANTA_DB_PASSWORD=$MARIADB_PASSWORD ORVANTA_MSGSERVER_PORT=$MSGSERVER_PORT
export ORVANTA_APP_DB_USER=$MARIADB_APP_USER ORVANTA_APP_DB_PASSWORD=$MARIADB_APP_PASSWORD
session_database_client
session_title

# The employee of the drills: number 10'01, a copy of 1001 (password demo1001) with a theme that is
# an SQL fragment selecting the green theme if it were ever spliced into a statement, and a fragment in
# the saved panel list; a module numbered 9'03 gets a desktop panel of its own.
employee="10'01"
pwned=$session_work/pwned
sql qevk_oa <<SQL
INSERT INTO gly (\`管理员\`) VALUES ('10''01');
INSERT INTO personnel_file (\`员工编号\`, \`姓名\`) VALUES ('10''01', '引号''测试');
INSERT INTO password_hashes (account, hash) SELECT '10''01', hash FROM password_hashes WHERE account = '1001';
INSERT INTO administrators (account) VALUES ('10''01');
INSERT INTO gxsz (\`员工编号\`, \`界面外形框位置\`, \`界面树型框\`, \`界面主题\`, \`登陆模式\`, \`主窗口最小化\`, \`菜单隐藏\`, \`主窗口关闭\`, \`短消息方式\`)
  VALUES ('10''01', '|-1|301|302|[303]|x'' OR ''1''=''1|', '[0][1.2]', 'x'' OR 界面编号=''1', '普通', '否', '否', '退出', '1');
INSERT INTO sys_menu (id, \`上级\`, \`名称\`, \`状态图片\`, \`编号\`, \`工作路径\`, \`排序\`) VALUES
  (9001, 1, '注入''路径', 31, '9001', 'x''); DROP TABLE gxsz; --', 14),
  (9002, 1, '命令路径', 31, '9002', '\$(touch $pwned)', 15);
INSERT INTO sys_menu (id, \`上级\`, \`名称\`, \`状态图片\`, \`编号\`, \`工作路径\`, \`对应文件\`, \`最新执行接口\`, \`最新刷新接口\`, \`排序\`) VALUES
  (9003, 10, '引号公告', 40, '9''03', '@9003', 'dll_公告.dll', '外部接口_公告_打开', '外部接口_公告_最新', 99);
INSERT INTO shortcuts (employee, menu_id, caption, image, sort_order) VALUES
  ('10''01', 9001, '快捷''; DELETE FROM gly; --', 31, 1),
  ('10''01', 9002, '\`touch $pwned\`', 31, 2);
UPDATE xtsz SET \`主界面刷新时间\` = '250', \`使用服务器\` = '1';
SQL

# A fingerprint of every table the drills must leave alone: all rows but those of the drills' own
# session (its settings row, its session and presence rows, its online time).
fingerprint() {
  sql qevk_oa -e "
    SELECT MD5(GROUP_CONCAT(CONCAT_WS(',', \`员工编号\`, \`界面外形框位置\`, \`界面树型框\`, \`界面主题\`, \`主窗口关闭\`) ORDER BY id)) FROM gxsz WHERE \`员工编号\` <> '10''01';
    SELECT MD5(GROUP_CONCAT(CONCAT_WS(',', \`管理员\`, \`锁定用户\`) ORDER BY \`管理员\`)) FROM gly;
    CHECKSUM TABLE personnel_file, password_hashes, administrators, menu_rights, sys_menu, shortcuts, jmzt, xtsz,
                   house_listings, clients, notices, zg_rc, message_texts;"
}
data_before=$(fingerprint)

session_program_directory "$build"
printf '[trace]\r\nenabled=1\r\n' >>"$program_directory/sys_qe.ini"
xsession_start "$session_work/x"

# The refresh's checkpoints in the trace log, followed across its rotation at 1 MiB: every tick writes
# 001_001_2001_031 first; the online list's checkpoints 001_001_2002_* come only from a tick that
# reached the database.
trace=$session_work/trace.txt
: >"$program_directory/trace.log"
tail -F -n +1 "$program_directory/trace.log" >"$trace" 2>/dev/null &
trace_follower=$!
ticks_since() { tail -n +"$(($1 + 1))" "$trace" | grep -c ' 001_001_2001_031 ' || true; }
online_lines_since() { tail -n +"$(($1 + 1))" "$trace" | grep -c ' 001_001_2002_' || true; }
trace_length() { wc -l <"$trace"; }
# wait_for_full_tick <trace line> <failure>: within 30 s, a tick after that line reaches the database.
wait_for_full_tick() {
  local deadline=$((SECONDS + 30))
  until [ "$(online_lines_since "$1")" -gt 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.2
  done
}

step "login: an SQL fragment as the number is refused like any unknown account"
(cd "$program_directory" && exec ./orvanta) >>"$results/shell.log" 2>&1 &
shell_pid=$!
dialog=$(xsession_wait_window "$title" 60) || fail "no login dialog"
xsession_fill_login "$dialog" "1001' OR '1'='1" "x' OR '1'='1" employee || fail "the login dialog took no input"
sleep 1.5
shown "$dialog" || fail "the login dialog closed after an SQL fragment as the number"
expect_no_other_window "$title" "$dialog" 1

step "login as $employee"
xsession_fill_login "$dialog" "$employee" demo1001 password || fail "the login dialog took no input"
xsession_wait_window_gone "$dialog" 60 || fail "the login as $employee was refused"
main_window=$(xsession_wait_window "$title" 60) || fail "no main window after the login"
xsession_wait_window '^精灵$' 30 >/dev/null || fail "the assistant window did not appear"
xsession_geometry "$main_window" || fail "no geometry of the main window"
main_x=$WINDOW_X main_y=$WINDOW_Y
painted=1
for _ in $(seq 1 20); do
  xsession_screenshot "$screenshot_tool" "$results/drills-desktop.png" || fail "no screenshot"
  "$screen_check" "$results/drills-desktop.png" "$main_x" "$main_y" "$WINDOW_WIDTH" "$WINDOW_HEIGHT" 90 && { painted=0; break; }
  sleep 0.5
done
[ "$painted" -eq 0 ] || fail "the desktop looks blank or broken (see $results/drills-desktop.png)"
grep -q '14086358' "$program_directory/css.ini" && fail "the theme's SQL fragment selected a theme"

step "a menu entry whose path is a shell fragment opens as a file name"
# Folder 1 is expanded: its 14 entries, then 9001 and 9002 (rows 15 and 16 below the folder).
click_in_main 116 $((152 + 18 * 16 + 9)) 2
sleep 2
[ -e "$pwned" ] && fail "a menu path ran as a command"
kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended on opening the entry"

# The settings the Shell holds now are replaced by marks in the database; the exit must write them back.
sql qevk_oa -e "UPDATE gxsz SET \`界面外形框位置\` = 'mark', \`界面树型框\` = 'mark' WHERE \`员工编号\` = '10''01'"

step "the database stops for at least 100 refresh ticks"
wait_for_full_tick "$(trace_length)" "the refresh did not run before the outage"
windows_before=$(xsession_visible_windows)
mariadb_pause
# A tick that passed its liveness test just before the server went finishes with one failed statement,
# which says so in a box; the user acknowledges it. The ticks after it must do nothing.
sleep 1
if box=$(xsession_new_window "$windows_before" 2 2>/dev/null); then
  echo "a tick running as the server went reported its failed statement; acknowledged"
  xsession_key_to "$box" Return
  xsession_wait_window_gone "$box" 10 || fail "the box of the failed statement stayed"
fi
outage_start=$(trace_length)
deadline=$((SECONDS + 120))
until [ "$(ticks_since "$outage_start")" -ge 100 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "only $(ticks_since "$outage_start") ticks in 120 s of outage"
  kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended during the outage"
  sleep 0.5
done
outage_ticks=$(ticks_since "$outage_start")
[ "$(online_lines_since "$outage_start")" -eq 0 ] || fail "a tick reached past the liveness test during the outage"
[ "$(xsession_visible_windows)" = "$windows_before" ] || fail "a window opened or closed during the outage"
echo "$outage_ticks ticks passed with the database stopped"

step "the database comes back: the refresh resumes"
mariadb_resume || fail "the database server did not start again"
wait_for_full_tick "$(trace_length)" "the refresh did not resume within 30 s of the database's return"

step "the message server is killed: the Shell asks, and goes on when told no"
# The shell's own "Killed" report of its job goes with the wait's error output.
{ kill -KILL "$msgserver_pid" && wait "$msgserver_pid"; } 2>/dev/null || true
msgserver_pid=""
question=$(xsession_other_window "$title" "$main_window" 15) || fail "the lost connection asked nothing"
xsession_key_to "$question" Escape
xsession_wait_window_gone "$question" 10 || fail "the question stayed"
sleep 1
kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended when told to go on"
shown "$main_window" || fail "the main window went after the lost connection"

step "exit: the panel list and the tree state are saved, nothing else changed"
click_in_main $((expected_width - 44)) 106
# 主窗口关闭 is 退出: the exit button asks first.
question=$(xsession_other_window "$title" "$main_window" 10) || fail "the exit asked nothing"
xsession_key_to "$question" Return
wait_for_own_exit
panels=$(sql qevk_oa -e "SELECT \`界面外形框位置\` FROM gxsz WHERE \`员工编号\` = '10''01'")
tree=$(sql qevk_oa -e "SELECT \`界面树型框\` FROM gxsz WHERE \`员工编号\` = '10''01'")
[[ "$panels" == *"|-1|"* && "$panels" == *"|9'03|"* ]] || fail "the panel list was not saved at the exit: '$panels'"
[[ "$tree" =~ ^\[[0-9]+\]\[ ]] || fail "the tree state was not saved at the exit: '$tree'"
[ "$(fingerprint)" = "$data_before" ] || fail "data outside the drills' own session changed"
[ -e "$pwned" ] && fail "a menu path or caption ran as a command"
echo "saved panel list '$panels', tree state '$tree'"
echo "PASSED"
