#!/usr/bin/env bash
# The desktop as a user sees it, under Xvfb with a window manager: screenshots of employee 1001's
# desktop at 800x600, at 1280x1024 and maximised on a 1920x1200 screen, and loose checks of what the
# Shell reports it placed (sys_qe.ini [trace] layout_report): no text of the online list overlaps its
# neighbour, menu entries never reach the command buttons and the overflow entry appears when they do
# not fit, the calendar has no scroll bars, the right column's panels have no horizontal scroll bar at
# 1280 px, the banner spans the window. Then, on an 800x600 screen, a window started maximised comes
# back from maximised wholly on the screen. Last, on a 1280x1024 screen, the reminders and the
# short-message window open above the maximised main window without taking its focus, stacked in the
# bottom-right corner clear of the command buttons and the assistant, and move down when one closes; a
# dialog opened meanwhile comes above them, centred on the main window. Neither asks for minimise or
# maximise buttons.
#
#   desktop_look.sh <build directory> <source directory> <results directory>
#
# Exits 77 (skipped) without Xvfb, xdotool, openbox or the servers of scripts/test. The screenshots
# (look-*.png) and the reports (layout-*.txt) stay in the results directory.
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
command -v openbox >/dev/null 2>&1 || skip "openbox is not installed"
session_begin
trap 'echo "FAILED: unexpected error at line $LINENO" >&2' ERR

# Colleagues on line for the online list; removed again at the end.
colleagues="'1002','1003','1005','1017','1023'"
# The reminders and the short message of the popup run; removed again at the end.
reminder_titles_first='带客户看房（检查）' reminder_titles_second='签约（检查）' message_text='滨江花园的买方已同意价格（检查）'
login_mode=""
cleanup() {
  if [ -n "$session_work" ] && [ -f "$session_work/client.cnf" ]; then
    sql qevk_oa -e "DELETE FROM presence WHERE account IN ($colleagues) AND server_connection = 'look-check';
                    DELETE FROM zg_rc WHERE \`职工编号\` = '1001' AND \`标题\` IN ('$reminder_titles_first', '$reminder_titles_second');
                    DELETE FROM short_messages WHERE recipient = '1001' AND text = '$message_text'" || true
    [ -z "$login_mode" ] || gxsz_set '登陆模式' "$login_mode" || true
  fi
  xsession_stop_window_manager
  session_cleanup
}
trap cleanup EXIT

window_state=$build/tests/e2e_window_state
window_list=$build/tests/e2e_window_list
close_window=$build/tests/e2e_close_window
for program in "$build/bin/orvanta" "$screenshot_tool" "$window_state" "$window_list" "$close_window"; do
  [ -x "$program" ] || fail "$program is missing; build the project first"
done

session_database_client
step "demo data in qevk_oa"
session_demo_office "$source"
# Reminders and unread short messages would open over the desktop.
sql qevk_oa -e "UPDATE zg_rc SET \`提醒\` = '否' WHERE \`职工编号\` = '1001';
                UPDATE short_messages SET is_read = 1 WHERE recipient = '1001';
                INSERT IGNORE INTO presence (account, server_connection, address)
                  SELECT \`员工编号\`, 'look-check', '127.0.0.1' FROM personnel_file WHERE \`员工编号\` IN ($colleagues);"
session_title
gxsz_set() { sql qevk_oa -e "UPDATE gxsz SET \`$1\` = '$2' WHERE \`员工编号\` = '1001'"; }
# The other checks expect 1001's own window mode.
login_mode=$(sql qevk_oa -e "SELECT \`登陆模式\` FROM gxsz WHERE \`员工编号\` = '1001'")
gxsz_set '界面外形框位置' '|-1|301|302|[303]|'
gxsz_set '主窗口关闭' '隐藏窗口'

step "program directory with a layout report"
session_program_directory "$build"
report=$session_work/layout.txt
printf '[trace]\r\nlayout_report=%s\r\n' "$report" >>"$program_directory/sys_qe.ini"

# ---- the report -------------------------------------------------------------------------------------
# field <line> <key>: the value of key=value in a report line.
field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p" | head -n 1; }
# rect_part <x,y,w,h> <1-4>
rect_part() { cut -d, -f"$2" <<<"$1"; }
rect_right() { echo $(($(rect_part "$1" 1) + $(rect_part "$1" 3))); }

# wait_for_report <width> <height>: the report describes the window at that client size.
wait_for_report() {
  local line
  for _ in $(seq 1 50); do
    if [ -f "$report" ]; then
      line=$(grep '^window ' "$report" || true)
      if [ "$(field "$line" width)" = "$1" ] && [ "$(field "$line" height)" = "$2" ]; then
        # The refresh and the online list redraw after the arrangement; one more settle for them.
        sleep 1
        return 0
      fi
    fi
    sleep 0.2
  done
  fail "no layout report for a ${1}x${2} window (last: $(head -n 1 "$report" 2>/dev/null))"
}

# check_report <name>: the loose checks every size must pass; the report is kept as layout-<name>.txt.
check_report() {
  local name=$1 copy=$results/layout-$1.txt line
  cp "$report" "$copy"
  local window_width
  window_width=$(field "$(grep '^window ' "$copy")" width)

  line=$(grep '^banner ' "$copy") || fail "$name: no banner in the report"
  [ "$(rect_part "$(field "$line" rect)" 3)" = "$window_width" ] || fail "$name: the banner does not span the window ($line)"
  line=$(grep '^date_label ' "$copy") || fail "$name: no date label in the report"
  [ "$(rect_right "$(field "$line" rect)")" -le "$window_width" ] || fail "$name: the date label leaves the window ($line)"

  line=$(grep '^calendar ' "$copy") || fail "$name: no calendar in the report"
  [ "$(field "$line" horizontal_scroll)$(field "$line" vertical_scroll)" = "00" ] ||
    fail "$name: the calendar has scroll bars ($line)"

  line=$(grep '^menu_bar ' "$copy") || fail "$name: no menu bar in the report"
  local room overflow
  room=$(field "$line" room_right)
  overflow=$(field "$line" overflow)
  if [ "$overflow" = 1 ]; then
    [ "$(rect_right "$(field "$line" overflow_rect)")" -le "$room" ] || fail "$name: the overflow entry reaches the buttons ($line)"
  fi
  while read -r line; do
    [ "$(rect_right "$(field "$line" rect)")" -le "$room" ] || fail "$name: a menu entry reaches the buttons ($line, room $room)"
  done < <(grep '^menu_bar_entry ' "$copy" || true)
  [ "$(grep -c '^menu_bar_entry ' "$copy")" -gt 0 ] || [ "$overflow" = 1 ] || fail "$name: the menu bar shows nothing"

  # Online list: within a row the name, 短消息 and 邮件 follow each other without overlapping.
  local rows
  rows=$({ grep '^online_box ' "$copy" || true; } | while read -r line; do field "$line" row; done | sort -un)
  [ "$(wc -w <<<"$rows")" -ge 2 ] || fail "$name: fewer than two rows in the online list"
  local row previous_right kind rect
  for row in $rows; do
    previous_right=-1
    for kind in name short_message mail; do
      line=$(grep "^online_box row=$row kind=$kind " "$copy") || fail "$name: row $row has no $kind text"
      rect=$(field "$line" rect)
      [ "$(rect_part "$rect" 1)" -ge "$previous_right" ] || fail "$name: row $row: $kind overlaps the text before it"
      previous_right=$(rect_right "$rect")
    done
  done
  echo "$name: report checks passed ($(grep -c '^online_box ' "$copy") online texts, overflow $overflow)"
}

# right_column_without_horizontal_bars <name>
right_column_without_horizontal_bars() {
  local line
  while read -r line; do
    [ "$(field "$line" horizontal_scroll)" = 0 ] || fail "$1: a right-column panel scrolls sideways ($line)"
  done < <(grep '^panel .*right_column=1' "$results/layout-$1.txt" || true)
}

# look <name>: the screen with the online page and with the ranking page shown, and the report checked.
look() {
  xsession_screenshot "$screenshot_tool" "$results/look-$1.png" || fail "no screenshot"
  check_report "$1"
  # The menu column's tab buttons 在线列表 and 时长 (inside 菜单外形框 at 8, 120), found from the client
  # area the Shell reports (xdotool's window positions are off by the frame under a window manager).
  local client x y
  client=$(field "$(grep '^window ' "$results/layout-$1.txt")" client)
  x=$(rect_part "$client" 1) y=$(rect_part "$client" 2)
  xsession_click $((x + 8 + 112)) $((y + 120 + 15))
  sleep 0.8
  xsession_screenshot "$screenshot_tool" "$results/look-$1-online.png" || fail "no screenshot"
  xsession_click $((x + 8 + 171)) $((y + 120 + 15))
  sleep 0.8
  xsession_screenshot "$screenshot_tool" "$results/look-$1-ranking.png" || fail "no screenshot"
}

# start_on_screen <name> <WIDTHxHEIGHT>: a display of that size with openbox, the Shell logged in as 1001.
start_on_screen() {
  xsession_start "$session_work/x-$1" "$2"
  xsession_start_window_manager "$session_work/x-$1" || fail "openbox did not start"
  (cd "$program_directory" && exec ./orvanta) >>"$results/shell.log" 2>&1 &
  shell_pid=$!
  main_window=$(xsession_login "$program_directory" "$title" 1001 demo1001 60) || fail "the login did not lead to the main window"
  xsession_wait_window '^精灵$' 30 >/dev/null || fail "the assistant window did not appear"
}

# look_at_size <width> <height>: the window at that client size in the screen's top left corner.
look_at_size() {
  xdotool windowsize --sync "$main_window" "$1" "$2" && xdotool windowmove --sync "$main_window" 0 0 ||
    fail "the window could not be resized"
  wait_for_report "$1" "$2"
  look "${1}x$2"
}

# ---- first run: a normal window on a 1920x1200 screen --------------------------------------------------
gxsz_set '登陆模式' '普通'
step "log in as 1001"
start_on_screen large 1920x1200

step "800x600"
look_at_size 800 600

step "1280x1024"
look_at_size 1280 1024
right_column_without_horizontal_bars 1280x1024

step "maximised on 1920x1200"
"$window_state" "$main_window" maximise
for _ in $(seq 1 50); do
  xsession_geometry "$main_window" && [ "$WINDOW_WIDTH" = 1920 ] && break
  sleep 0.2
done
[ "$WINDOW_WIDTH" = 1920 ] || fail "the window did not maximise (width $WINDOW_WIDTH)"
wait_for_report "$WINDOW_WIDTH" "$WINDOW_HEIGHT"
look maximised-1920x1200
kill "$shell_pid" 2>/dev/null || true
wait_for_exit "$shell_pid" 30 || fail "the Shell did not end"
shell_pid=""
xsession_stop_window_manager
xsession_stop

# ---- second run: started maximised on an 800x600 screen, then restored ---------------------------------
gxsz_set '登陆模式' '主窗口最大化'
step "restore from maximised on 800x600"
start_on_screen small 800x600
sleep 1
"$window_state" "$main_window" restore
# The window system applies the restore in steps and the Shell places the window after them: the
# report shows the window wholly on the screen within a few seconds.
frame_on_screen() {
  local frame screen
  frame=$(field "$1" frame) screen=$(field "$1" screen)
  [ -n "$frame" ] && [ -n "$screen" ] &&
    [ "$(rect_part "$frame" 1)" -ge "$(rect_part "$screen" 1)" ] && [ "$(rect_part "$frame" 2)" -ge "$(rect_part "$screen" 2)" ] &&
    [ "$(rect_right "$frame")" -le "$(rect_right "$screen")" ] &&
    [ $(($(rect_part "$frame" 2) + $(rect_part "$frame" 4))) -le $(($(rect_part "$screen" 2) + $(rect_part "$screen" 4))) ]
}
line=""
for _ in $(seq 1 30); do
  sleep 0.2
  line=$(grep '^window ' "$report" 2>/dev/null || true)
  [ "$(field "$line" state)" = normal ] && frame_on_screen "$line" && break
done
cp "$report" "$results/layout-restored-800x600.txt"
xsession_screenshot "$screenshot_tool" "$results/look-restored-800x600.png" || fail "no screenshot"
[ "$(field "$line" state)" = normal ] || fail "the window did not come back from maximised ($line)"
echo "restored window: frame $(field "$line" frame) on the screen's free area $(field "$line" screen)"
frame_on_screen "$line" || fail "the restored window leaves the screen ($line)"
kill "$shell_pid" 2>/dev/null || true
wait_for_exit "$shell_pid" 30 || fail "the Shell did not end"
shell_pid=""
xsession_stop_window_manager
xsession_stop

# ---- third run: popups over the maximised window on a 1280x1024 screen ---------------------------------
# Two schedule reminders due now and an unread short message open three popups at the first refresh.
step "popups over the maximised window on 1280x1024"
sql qevk_oa -e "INSERT INTO zg_rc (\`职工编号\`, \`日志日期\`, \`标题\`, \`内容\`, \`开始时间\`, \`提醒\`)
                  SELECT '1001', CONCAT(YEAR(NOW()), '年', MONTH(NOW()), '月', DAY(NOW()), '日'), title, body, '00:00', '是'
                  FROM (SELECT '$reminder_titles_first' AS title, '阳光花园 3 栋 502，客户王先生' AS body
                        UNION ALL SELECT '$reminder_titles_second', '绿地小区合同') AS reminders;
                INSERT INTO short_messages (sender, recipient, text) VALUES ('1002', '1001', '$message_text');"
gxsz_set '登陆模式' '主窗口最大化'
rm -f "$report"
start_on_screen popups 1280x1024
windows=$session_work/windows.txt
popup_pattern='title=(日程提醒|您有新的短消息)$'
# list_windows: the managed windows, bottom to top, in $windows.
list_windows() { "$window_list" >"$windows" || fail "the window manager lists no windows"; }
for _ in $(seq 1 100); do
  list_windows
  [ "$(grep -cE "$popup_pattern" "$windows")" = 3 ] && break
  sleep 0.2
done
[ "$(grep -cE "$popup_pattern" "$windows")" = 3 ] || { cat "$windows" >&2; fail "three popups did not appear"; }
# The window manager frames the popups and places the assistant some time after they are shown, later
# on a busy machine, and the popups are placed again after it: the check waits until the popups and the
# assistant have kept their frames for a second (at most 15 s).
settled=""
for _ in $(seq 1 15); do
  sleep 1
  previous=$settled
  list_windows
  settled=$(grep -E "$popup_pattern|title=精灵\$" "$windows")
  [ "$settled" = "$previous" ] && break
done
cp "$windows" "$results/windows-popups.txt"
for _ in $(seq 1 50); do
  line=$(grep '^window ' "$report" 2>/dev/null || true)
  [ "$(field "$line" state)" = maximised ] && [ "$(field "$line" width)" = 1280 ] && break
  sleep 0.2
done
[ "$(field "$line" state)" = maximised ] || fail "the window did not start maximised ($line)"
cp "$report" "$results/layout-popups.txt"
xsession_screenshot "$screenshot_tool" "$results/look-popups-1280x1024.png" || fail "no screenshot"

# rects_overlap <x,y,w,h> <x,y,w,h>
rects_overlap() {
  [ "$(rect_part "$1" 1)" -lt "$(rect_right "$2")" ] && [ "$(rect_part "$2" 1)" -lt "$(rect_right "$1")" ] &&
    [ "$(rect_part "$1" 2)" -lt $(($(rect_part "$2" 2) + $(rect_part "$2" 4))) ] &&
    [ "$(rect_part "$2" 2)" -lt $(($(rect_part "$1" 2) + $(rect_part "$1" 4))) ]
}
# without_min_max_hints <window line>: the window asks for neither a minimise nor a maximise button.
without_min_max_hints() {
  [ $(($(field "$1" mwm_functions) & 0x18)) = 0 ] && [ $(($(field "$1" mwm_decorations) & 0x60)) = 0 ]
}
main_line=$(grep -nE "title=${title:1:-1}\$" "$windows" | head -n 1) || fail "the main window is not listed"
main_index=${main_line%%:*} main_line=${main_line#*:}
[ "$(field "$main_line" active)" = 1 ] || fail "a popup took the focus from the main window ($(grep 'active=1' "$windows"))"
assistant_frame=$(field "$(grep -E 'title=精灵$' "$windows")" frame)
popup_frames=()
while IFS=: read -r index line; do
  frame=$(field "$line" frame)
  [ "$index" -gt "$main_index" ] || fail "a popup is below the main window ($line)"
  without_min_max_hints "$line" || fail "a popup asks for minimise or maximise buttons ($line)"
  [ "$(rect_part "$frame" 1)" -ge 0 ] && [ "$(rect_part "$frame" 2)" -ge 0 ] && [ "$(rect_right "$frame")" -le 1280 ] &&
    [ $(($(rect_part "$frame" 2) + $(rect_part "$frame" 4))) -le 1024 ] || fail "a popup leaves the screen ($line)"
  # One column in the bottom-right corner: there is room for all three on this screen.
  [ "$(rect_right "$frame")" -ge $((1280 - 24)) ] || fail "a popup is not in the right-hand column ($line)"
  while read -r button; do
    ! rects_overlap "$frame" "$(field "$button" screen_rect)" || fail "a popup covers a command button ($line; $button)"
  done < <(grep '^command_button ' "$results/layout-popups.txt")
  [ -z "$assistant_frame" ] || ! rects_overlap "$frame" "$assistant_frame" || fail "a popup covers the assistant ($line)"
  for other in "${popup_frames[@]}"; do
    ! rects_overlap "$frame" "$other" || fail "two popups overlap ($frame and $other)"
  done
  popup_frames+=("$frame")
done < <(grep -nE "$popup_pattern" "$windows")
[ "$(grep -c '^command_button ' "$results/layout-popups.txt")" = 6 ] || fail "the report lists no command buttons"
echo "popups: above the main window, which keeps the focus; stacked at ${popup_frames[*]}"

step "a dialog opened while popups are shown"
about_button=$(field "$(grep '^command_button ' "$results/layout-popups.txt" | sed -n 4p)" screen_rect)
xsession_click $(($(rect_part "$about_button" 1) + 20)) $(($(rect_part "$about_button" 2) + 10))
xsession_wait_window '^关于' 30 >/dev/null || fail "the about box did not open"
sleep 1
list_windows
cp "$windows" "$results/windows-about.txt"
xsession_screenshot "$screenshot_tool" "$results/look-popups-about-1280x1024.png" || fail "no screenshot"
about_line=$(grep -nE 'title=关于' "$windows") || fail "the about box is not listed"
about_index=${about_line%%:*} about_line=${about_line#*:}
[ "$about_index" = "$(wc -l <"$windows")" ] || fail "the about box is not on top of the popups"
[ "$(field "$about_line" active)" = 1 ] || fail "the about box does not have the focus"
without_min_max_hints "$about_line" || fail "the about box asks for minimise or maximise buttons ($about_line)"
# Centred on the main window: Qt sets a dialog up to a title bar's height above the centre.
about_frame=$(field "$about_line" frame) main_frame=$(field "$main_line" frame)
for part in 1 2; do
  about_centre=$(($(rect_part "$about_frame" "$part") + $(rect_part "$about_frame" $((part + 2))) / 2))
  main_centre=$(($(rect_part "$main_frame" "$part") + $(rect_part "$main_frame" $((part + 2))) / 2))
  [ $((about_centre - main_centre)) -le 32 ] && [ $((main_centre - about_centre)) -le 32 ] ||
    fail "the about box is not centred on the main window ($about_frame on $main_frame)"
done
xdotool key Escape
xsession_wait_window_gone "$(field "$about_line" window)" 30 || fail "the about box did not close"

step "the popups move down when the lowest one closes"
list_windows
lowest="" lowest_y=-1 next="" next_y=-1
while read -r line; do
  y=$(rect_part "$(field "$line" frame)" 2)
  if [ "$y" -gt "$lowest_y" ]; then next=$lowest next_y=$lowest_y lowest=$line lowest_y=$y
  elif [ "$y" -gt "$next_y" ]; then next=$line next_y=$y; fi
done < <(grep -E "$popup_pattern" "$windows")
"$close_window" "$(field "$lowest" window)"
moved=""
for _ in $(seq 1 50); do
  sleep 0.2
  list_windows
  moved=$(grep "^window=$(field "$next" window) " "$windows" || true)
  [ -n "$moved" ] && [ "$(rect_part "$(field "$moved" frame)" 2)" -gt "$next_y" ] && break
done
[ -n "$moved" ] && [ "$(rect_part "$(field "$moved" frame)" 2)" -gt "$next_y" ] ||
  fail "the popup above the closed one did not move down ($next; now $moved)"
[ "$(grep -cE "$popup_pattern" "$windows")" = 2 ] || fail "closing one popup closed others"
xsession_screenshot "$screenshot_tool" "$results/look-popups-closed-1280x1024.png" || fail "no screenshot"
echo "PASSED"
