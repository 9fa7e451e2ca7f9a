# shellcheck shell=bash
# What the whole-program checks share: a copy of the program directory pointed at a database server
# and a message server, the database client, starting the Shell and logging in through its dialog, and
# bounded waits. The sourcing script sets `results` (a directory for logs and screenshots) and
# `screenshot_tool`, sources scripts/lib/xsession.sh and scripts/lib/msgserver.sh first, and calls
# session_cleanup from its EXIT trap.

session_work=""
shell_pid=""
main_window="" main_x=0 main_y=0
# The main window's design size: without a window manager nothing resizes it.
expected_width=928 expected_height=725

skip() { echo "SKIPPED: $*"; exit 77; }
step() { echo "== $*"; }
fail() {
  echo "FAILED: $*" >&2
  echo "windows shown:" >&2
  local id
  for id in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
    echo "  $id '$(xdotool getwindowname "$id")' $(xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p')" >&2
  done
  [ -x "$screenshot_tool" ] && xsession_screenshot "$screenshot_tool" "$results/failure.png" &&
    echo "screen at the failure: $results/failure.png" >&2
  # A Shell that could not reach the display or the database says so only in these logs.
  local log
  for log in "$results/shell.log" "${xsession_home:-}/xvfb.log"; do
    [ -s "$log" ] || continue
    echo "last lines of $log:" >&2
    tail -n 15 "$log" | sed 's/^/  /' >&2
  done
  exit 1
}

# session_require_servers: skips the check unless scripts/test named its database and message server.
session_require_servers() {
  [ -n "${ORVANTA_DB_USER:-}" ] && [ -n "${ORVANTA_APP_DB_USER:-}" ] && [ -n "${ORVANTA_DB_SOCKET:-}${ORVANTA_DB_PORT:-}" ] ||
    skip "ORVANTA_DB_* name no database server (run through scripts/test)"
  [ -n "${ORVANTA_MSGSERVER_PORT:-}" ] || skip "ORVANTA_MSGSERVER_PORT names no message server (run through scripts/test)"
}

# session_begin: a private work directory, the results directory and the X display's tools checked.
session_begin() {
  xsession_available || skip "Xvfb or xdotool is not installed"
  session_work=$(mktemp -d /tmp/orvanta-session.XXXXXX)
  mkdir -p "$results"
  : >"$results/shell.log"
  # The single-instance lock of this run's Shells, apart from any other Shell of the machine.
  export XDG_RUNTIME_DIR=$session_work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Other tests run offscreen; these need the X display.
  export QT_QPA_PLATFORM=xcb
}

session_cleanup() {
  # A Shell still running after a failure is ended with the display.
  if [ -n "$shell_pid" ]; then kill "$shell_pid" 2>/dev/null || true; fi
  xsession_stop
  [ -n "$session_work" ] && rm -rf "$session_work"
}

# session_database_client: the client options file for ORVANTA_DB_* (the password stays in a file of
# the run, never on a command line); `sql` then runs the client.
session_database_client() {
  (
    umask 077
    {
      echo "[client]"
      echo "user=$ORVANTA_DB_USER"
      echo "password=$ORVANTA_DB_PASSWORD"
      if [ -n "${ORVANTA_DB_SOCKET:-}" ]; then echo "socket=$ORVANTA_DB_SOCKET"; else printf 'host=127.0.0.1\nport=%s\n' "$ORVANTA_DB_PORT"; fi
    } >"$session_work/client.cnf"
  )
}
sql() { mariadb --defaults-file="$session_work/client.cnf" --default-character-set=utf8mb4 --batch --skip-column-names "$@"; }

# session_demo_office <source>: the system data and the demo office in qevk_oa, loaded unless its
# people are there already.
session_demo_office() {
  if [ "$(sql qevk_oa -e 'SELECT COUNT(*) FROM personnel_file')" = "0" ]; then
    sql <"$1/database/system.sql"
    sql <"$1/database/demo.sql"
  fi
}

# session_program_directory <build>: a copy of the build's program directory with its settings files
# pointing at ORVANTA_DB_* and the message server on ORVANTA_MSGSERVER_PORT; sets program_directory.
session_program_directory() {
  program_directory=$session_work/bin
  cp -a "$1/bin" "$program_directory"
  rm -f "$program_directory/sys_set.edb" "$program_directory/sys_qe.ini" "$program_directory/trace.log"*
  (
    umask 077
    if [ -n "${ORVANTA_DB_SOCKET:-}" ]; then
      printf '[database]\r\nsocket=%s\r\nuser=%s\r\npassword=%s\r\ncharset=gbk\r\n' \
        "$ORVANTA_DB_SOCKET" "$ORVANTA_APP_DB_USER" "$ORVANTA_APP_DB_PASSWORD" >"$program_directory/sys_set.edb"
    else
      printf '[database]\r\nhost=127.0.0.1\r\nport=%s\r\nuser=%s\r\npassword=%s\r\ncharset=gbk\r\n' \
        "$ORVANTA_DB_PORT" "$ORVANTA_APP_DB_USER" "$ORVANTA_APP_DB_PASSWORD" >"$program_directory/sys_set.edb"
    fi
  )
  MSGSERVER_PORT=$ORVANTA_MSGSERVER_PORT msgserver_set_shell_settings "$program_directory/sys_qe.ini"
}

# session_title: the product title from xtsz, as the window title pattern `title`.
session_title() {
  local product_title
  product_title=$(sql qevk_oa -e 'SELECT `主标题` FROM xtsz LIMIT 1')
  [ -n "$product_title" ] || fail "xtsz names no product title"
  title="^${product_title}\$"
}

# start_and_log_in <employee> <password>: starts the Shell and logs in.
start_and_log_in() {
  (cd "$program_directory" && exec ./orvanta) >>"$results/shell.log" 2>&1 &
  shell_pid=$!
  log_in "$@"
}
# log_in <employee> <password>: fills the login dialog; the main window of the design size follows.
log_in() {
  main_window=$(xsession_login "$program_directory" "$title" "$1" "$2" 60) || fail "the login did not lead to the main window"
  xsession_wait_window '^精灵$' 30 >/dev/null || fail "the assistant window did not appear"
  xsession_geometry "$main_window" || fail "no geometry of the main window"
  [ "$WINDOW_WIDTH" = "$expected_width" ] && [ "$WINDOW_HEIGHT" = "$expected_height" ] ||
    fail "the main window is ${WINDOW_WIDTH}x${WINDOW_HEIGHT}, the positions here are for ${expected_width}x${expected_height}"
  main_x=$WINDOW_X main_y=$WINDOW_Y
}
click_in_main() { xsession_click $((main_x + $1)) $((main_y + $2)) 1 "${3:-1}"; }
shown() { xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1"; }

# wait_for_exit <pid> [seconds]: the process has ended.
wait_for_exit() {
  local deadline=$((SECONDS + ${2:-30}))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.2
  done
  return 1
}
# wait_for_own_exit: the Shell this script started has ended with exit code 0.
wait_for_own_exit() {
  wait_for_exit "$shell_pid" 30 || fail "the Shell did not end"
  local code=0
  wait "$shell_pid" || code=$?
  shell_pid=""
  [ "$code" -eq 0 ] || fail "the Shell ended with exit code $code"
}
# expect_no_other_window <title regex> <known id> <seconds>: no dialog opens within the time.
expect_no_other_window() {
  if xsession_other_window "$1" "$2" "$3" >/dev/null 2>&1; then fail "an unexpected window titled '$1' opened"; fi
}
