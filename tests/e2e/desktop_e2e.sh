#!/usr/bin/env bash
# The Shell end to end under its own Xvfb, driven with xdotool like a user: log in, open a menu entry,
# open a module panel item, drag a panel, change a listing's status through 房源查询 and see the panel
# show it, hide and show the menu column, move the splitter, resize the
# window, close the window with each 主窗口关闭 setting, log out and log in
# again. It runs a copy of the program directory against the private MariaDB and the message server of
# scripts/test, on database qevk_oa with the demo data (loaded here when qevk_oa has no menu yet).
#
#   desktop_e2e.sh <build directory> <source directory> <results directory>
#
# Exits 77 (skipped) without Xvfb, xdotool or the database and message server settings (ORVANTA_DB_*,
# ORVANTA_MSGSERVER_PORT). Screenshots and the Shell's output stay in the results directory.
set -euo pipefail

build=$1 source=$2 results=$3
screenshot_tool=$build/tools/orvanta-screenshot

# shellcheck source=../../scripts/lib/xsession.sh
source "$source/scripts/lib/xsession.sh"
# shellcheck source=../../scripts/lib/msgserver.sh
source "$source/scripts/lib/msgserver.sh"
# shellcheck source=shell_session.sh
source "$source/tests/e2e/shell_session.sh"

session_require_servers
session_begin
trap session_cleanup EXIT

close_window=$build/tests/e2e_close_window
screen_check=$build/tests/e2e_screen_check
for program in "$build/bin/orvanta" "$screenshot_tool" "$close_window" "$screen_check"; do
  [ -x "$program" ] || fail "$program is missing; build the project first"
done

session_database_client
step "demo data in qevk_oa"
session_demo_office "$source"
# Reminders and unread short messages pop up at the top left over the menu tree when the time of day
# makes them due; the test employee has none, so every click lands on the desktop.
sql qevk_oa -e "UPDATE zg_rc SET \`提醒\` = '否' WHERE \`职工编号\` = '1001';
                UPDATE short_messages SET is_read = 1 WHERE recipient = '1001';"
session_title

# gxsz_set <column> <value>: one personal setting of employee 1001.
gxsz_set() { sql qevk_oa -e "UPDATE gxsz SET \`$1\` = '$2' WHERE \`员工编号\` = '1001'"; }
gxsz_get() { sql qevk_oa -e "SELECT \`$1\` FROM gxsz WHERE \`员工编号\` = '1001'"; }

step "program directory"
session_program_directory "$build"
# The layout report lists the rows the desktop panels show after each refresh.
report=$session_work/layout.txt
printf '[trace]\r\nlayout_report=%s\r\n' "$report" >>"$program_directory/sys_qe.ini"
xsession_start "$session_work/x"

# Positions inside the main window at its design size, from the design table and the layout: the menu
# column keeps its design place, the desktop panels follow the saved panel list |-1|301|302|[303]|
# (shortcuts top left, listings below them, clients top right), and the command buttons end at the
# right edge of the date panel, 7 pixels inside.
tree_row_top=152 tree_row_height=18        # first row of 树型框_主菜单
listing_title=(300 421)                    # title label of the 最新房源 panel
listing_first_row=(265 464)                # its first listing, FY2401
drop_point=(800 140)                       # inside the right column's top panel
command_button_y=106
exit_button_from_right=44                  # centre of 超级按钮_退出
logout_button_from_right=123               # centre of 超级按钮_注销
banner_height=90                           # 标签_顶边
menu_toggle=(218 390)                      # 超级按钮2, halfway down the splitter
splitter_grip=(218 200)                    # on 分隔条1, above the toggle button

# ---- first run: the desktop, a menu entry, a panel item, a panel drag; close with 隐藏窗口 -------------
gxsz_set '界面外形框位置' '|-1|301|302|[303]|'
gxsz_set '界面树型框' '[0][1.2]'
gxsz_set '主窗口关闭' '隐藏窗口'
gxsz_set '主窗口最小化' '是'

step "start-up to the visible desktop"
start_and_log_in 1001 demo1001
painted=1
for _ in $(seq 1 20); do
  xsession_screenshot "$screenshot_tool" "$results/desktop.png" || fail "no screenshot"
  if "$screen_check" "$results/desktop.png" "$main_x" "$main_y" "$expected_width" "$expected_height" "$banner_height"; then
    painted=0
    break
  fi
  sleep 0.5
done
[ "$painted" -eq 0 ] || fail "the desktop looks blank or broken (see $results/desktop.png)"

step "menu entry: an internal function opens its dialog while the assistant window hides"
assistant=$(xsession_wait_window '^精灵$' 5) || fail "no assistant window"
# Third row: 出售房源登记 (@1001) below 房源管理 and 最新房源: the module's register window.
click_in_main 116 $((tree_row_top + tree_row_height * 5 / 2))
dialog=$(xsession_wait_window '^出售房源登记$' 15) || fail "the menu entry opened no register window"
shown "$assistant" && fail "the assistant window stayed shown while the dialog was open"
xsession_key_to "$dialog" Escape
xsession_wait_window_gone "$dialog" 10 || fail "the dialog did not close"
xsession_wait_window '^精灵$' 10 >/dev/null || fail "the assistant window did not come back"

step "panel item: a listing's details"
click_in_main "${listing_first_row[0]}" "${listing_first_row[1]}" 2
details=$(xsession_wait_window '^房源 FY2401$' 15) || fail "the double-click opened no details"
xsession_key_to "$details" Escape
xsession_wait_window_gone "$details" 10 || fail "the details did not close"

step "panel drag: the saved panel list changes"
panels_before=$(gxsz_get '界面外形框位置')
xsession_drag $((main_x + listing_title[0])) $((main_y + listing_title[1])) $((main_x + drop_point[0])) $((main_y + drop_point[1]))
panels_after=$panels_before
for _ in $(seq 1 25); do
  panels_after=$(gxsz_get '界面外形框位置')
  [ "$panels_after" != "$panels_before" ] && break
  sleep 0.2
done
[ "$panels_after" != "$panels_before" ] || fail "the panel list stayed $panels_before"
sorted() { tr '|' '\n' <<<"$1" | sed '/^$/d' | sort | tr '\n' ' '; }
[ "$(sorted "$panels_after")" = "$(sorted "$panels_before")" ] ||
  fail "the drag changed the panels themselves: $panels_before became $panels_after"
echo "panel list $panels_before became $panels_after"

# The window's picture after a layout change: painted like a desktop, and different from the last one.
last_picture=$results/desktop.png
expect_new_layout() {
  local picture=$results/$1.png width=${2:-$expected_width} height=${3:-$expected_height}
  sleep 0.5
  xsession_screenshot "$screenshot_tool" "$picture" || fail "no screenshot"
  kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended during: $1"
  "$screen_check" "$picture" "$main_x" "$main_y" "$width" "$height" "$banner_height" ||
    fail "the desktop looks blank or broken after: $1 (see $picture)"
  cmp -s "$picture" "$last_picture" && fail "nothing changed on the screen after: $1"
  last_picture=$picture
}

step "menu toggle: the menu column hides and shows again"
click_in_main "${menu_toggle[0]}" "${menu_toggle[1]}"
expect_new_layout menu-hidden
click_in_main 10 "${menu_toggle[1]}"   # the toggle now sits at the frame's left edge
expect_new_layout menu-shown

step "splitter: the menu column widens"
xsession_drag $((main_x + splitter_grip[0])) $((main_y + splitter_grip[1])) $((main_x + 300)) $((main_y + splitter_grip[1]))
expect_new_layout splitter-moved

step "resize: the desktop follows the window's size"
xdotool windowsize --sync "$main_window" 1100 820 || fail "the window could not be resized"
expect_new_layout resized 1100 820
xdotool windowsize --sync "$main_window" "$expected_width" "$expected_height"
xdotool windowmove --sync "$main_window" "$main_x" "$main_y"
sleep 0.5

# Without a system tray (this session has none) a hidden window could never come back: the Shell
# minimises it instead, which this window-manager-less session leaves on screen.
step "close with 隐藏窗口 (and 主窗口最小化 是), no tray: the window is not hidden, the program runs on"
"$close_window" "$main_window"
sleep 2
kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended on closing its window"
shown "$main_window" || fail "the main window was hidden with no tray icon to bring it back"
expect_no_other_window "$title" "$main_window" 2

step "exit from the assistant window's menu: the program ends and keeps its settings"
xsession_geometry "$assistant" || fail "no geometry of the assistant window"
windows_before=$(xsession_visible_windows)
xsession_click $((WINDOW_X + WINDOW_WIDTH / 2)) $((WINDOW_Y + WINDOW_HEIGHT * 3 / 4)) 3
menu=$(xsession_new_window "$windows_before" 10) || fail "the assistant window's menu did not open"
# 退出 is the menu's last command.
xsession_key_to "$menu" Up Return
wait_for_own_exit
[ "$(gxsz_get '界面外形框位置')" = "$panels_after" ] || fail "the panel list was not kept at the exit"

# ---- second run: logout and login again; close with 退出, cancelled once -----------------------------
gxsz_set '主窗口关闭' '退出'
gxsz_set '主窗口最小化' '否'

step "logout: the program starts again with the login dialog"
start_and_log_in 1001 demo1001
click_in_main $((expected_width - logout_button_from_right)) "$command_button_y"
question=$(xsession_other_window "$title" "$main_window" 10) || fail "the logout asked nothing"
xsession_key_to "$question" Return
wait_for_own_exit
log_in 1001 demo1001
shell_pid=$(xdotool getwindowpid "$main_window") || fail "no process of the new main window"

step "close with 退出: cancelled, then confirmed"
"$close_window" "$main_window"
question=$(xsession_other_window "$title" "$main_window" 10) || fail "closing asked nothing"
xsession_key_to "$question" Escape
xsession_wait_window_gone "$question" 10 || fail "the question stayed"
shown "$main_window" || fail "the main window went after the cancelled close"
kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended after the cancelled close"
"$close_window" "$main_window"
question=$(xsession_other_window "$title" "$main_window" 10) || fail "closing asked nothing the second time"
xsession_key_to "$question" Return
# Not a child of this script: the program started by the logout.
wait_for_exit "$shell_pid" 30 || fail "the Shell did not end after the confirmed close"
shell_pid=""

# ---- third run: a listing's status changed through 房源查询; no 主窗口关闭 setting; the exit button ------
gxsz_set '主窗口关闭' ''
# The desktop refreshes every second in this run, so the panel shows a change soon after it is made.
sql qevk_oa -e "UPDATE xtsz SET \`主界面刷新时间\` = '1000';
                UPDATE house_listings SET status = '在售' WHERE listing_code = 'FY2405';"
# Only what this run's Shell reports counts.
rm -f "$report"
start_and_log_in 1001 demo1001

# panel_status <code>: the status the 最新房源 panel shows for the listing in the layout report; empty
# while the report does not list it yet.
panel_status() {
  sed -n "/^panel_row title=最新房源/s/.* texts=$1|.*|\([^|]*\)\$/\1/p" "$report" 2>/dev/null | head -n 1 || true
}

step "房源查询 from the menu: search, open a listing, change its status; the panel shows it after the refresh"
shown_status=""
for _ in $(seq 1 50); do
  shown_status=$(panel_status FY2405)
  [ -n "$shown_status" ] && break
  sleep 0.2
done
[ "$shown_status" = "在售" ] || fail "the panel shows FY2405 as '$shown_status' before the change"
# Fifth row: 房源查询 (@1003) below 出售房源登记 and 出租房源登记.
click_in_main 116 $((tree_row_top + tree_row_height * 9 / 2))
search=$(xsession_wait_window '^房源查询$' 15) || fail "the menu entry opened no search window"
# The keyword field has the focus; Return runs the search, Alt+O opens the first row found.
xsession_key_to "$search" ctrl+a
xdotool type --delay 30 FY2405
xdotool key Return alt+o
details=$(xsession_wait_window '^房源 FY2405$' 15) || fail "the search opened no details of FY2405"
xsession_key_to "$details" alt+s
status_window=$(xsession_wait_window '^变更状态 - FY2405$' 15) || fail "变更状态 opened no window"
# The new status's list has the focus on the present one (在售); the next is 已预订.
xsession_key_to "$status_window" Down Return
xsession_wait_window_gone "$status_window" 10 || fail "the status window did not close"
[ "$(sql qevk_oa -e "SELECT status FROM house_listings WHERE listing_code = 'FY2405'")" = "已预订" ] ||
  fail "the status of FY2405 was not changed"
xsession_key_to "$details" Escape
xsession_wait_window_gone "$details" 10 || fail "the details did not close"
xsession_key_to "$search" Escape
xsession_wait_window_gone "$search" 10 || fail "the search window did not close"
for _ in $(seq 1 50); do
  shown_status=$(panel_status FY2405)
  [ "$shown_status" = "已预订" ] && break
  sleep 0.2
done
[ "$shown_status" = "已预订" ] || fail "after the refresh the panel shows FY2405 as '$shown_status'"
sql qevk_oa -e "UPDATE xtsz SET \`主界面刷新时间\` = '60000'"

step "close without a setting: the window minimises (nothing to see without a window manager), no question"
"$close_window" "$main_window"
expect_no_other_window "$title" "$main_window" 2
kill -0 "$shell_pid" 2>/dev/null || fail "the Shell ended on closing its window"

step "the exit button ends the program without asking"
click_in_main $((expected_width - exit_button_from_right)) "$command_button_y"
wait_for_own_exit

echo "PASSED"
