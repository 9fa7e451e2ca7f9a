# shellcheck shell=bash
# A private X display for the demo and the end-to-end check: Xvfb on a display number it picks itself
# (free at that moment), and helpers that wait for windows and drive them with xdotool. Every wait is
# bounded. The calling script stops the display with xsession_stop (call it from the EXIT trap).
#
# After xsession_start: DISPLAY is exported.

xsession_pid=""
xsession_home=""

xsession_log() { printf 'xsession: %s\n' "$*" >&2; }

# xsession_available: 0 when Xvfb and xdotool are installed.
xsession_available() {
  command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1
}

# xsession_start <directory> [WIDTHxHEIGHT]: starts Xvfb (24-bit colour, no TCP listener).
xsession_start() {
  xsession_home=$1
  local size=${2:-1280x900}
  mkdir -p "$xsession_home"
  local number_file="$xsession_home/display"
  rm -f "$number_file"
  # -displayfd: the server takes the first free display number and writes it once it accepts clients.
  # -noreset: the server does not reset when its last client leaves, so a program that restarts itself
  # (the Shell after a logout) finds the display there when it connects again.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" </dev/null >"$xsession_home/xvfb.log" 2>&1 &
  xsession_pid=$!
  local number=""
  for _ in $(seq 1 40); do
    number=$(tr -dc '0-9' <"$number_file" 2>/dev/null || true)
    [ -n "$number" ] && break
    if ! kill -0 "$xsession_pid" 2>/dev/null; then
      xsession_log "Xvfb did not start; see $xsession_home/xvfb.log"
      xsession_pid=""
      return 1
    fi
    sleep 0.25
  done
  if [ -z "$number" ]; then
    xsession_log "Xvfb named no display within 10 s"
    xsession_stop
    return 1
  fi
  export DISPLAY=":$number"
  xsession_log "Xvfb running (pid $xsession_pid) on $DISPLAY"
}

# Stops the display started by xsession_start (safe to call more than once).
xsession_stop() {
  if [ -n "$xsession_pid" ] && kill -0 "$xsession_pid" 2>/dev/null; then
    kill -TERM "$xsession_pid" 2>/dev/null || true
    for _ in $(seq 1 40); do kill -0 "$xsession_pid" 2>/dev/null || break; sleep 0.25; done
    kill -KILL "$xsession_pid" 2>/dev/null || true
    wait "$xsession_pid" 2>/dev/null || true
    xsession_log "Xvfb stopped"
  fi
  xsession_pid=""
}

xsession_wm_pid=""

# xsession_start_window_manager <directory>: openbox on the display of xsession_start, for what needs a
# window manager (maximising, restoring, frames).
xsession_start_window_manager() {
  command -v openbox >/dev/null 2>&1 || { xsession_log "openbox is not installed"; return 1; }
  openbox --sm-disable </dev/null >"$1/openbox.log" 2>&1 &
  xsession_wm_pid=$!
  # openbox takes over the display within a moment; it logs nothing when all is well.
  sleep 1
  kill -0 "$xsession_wm_pid" 2>/dev/null || { xsession_log "openbox ended; see $1/openbox.log"; xsession_wm_pid=""; return 1; }
}

# Stops the window manager of xsession_start_window_manager (safe to call more than once).
xsession_stop_window_manager() {
  if [ -n "$xsession_wm_pid" ] && kill -0 "$xsession_wm_pid" 2>/dev/null; then
    kill -TERM "$xsession_wm_pid" 2>/dev/null || true
    wait "$xsession_wm_pid" 2>/dev/null || true
  fi
  xsession_wm_pid=""
}

# xsession_wait_window <title regex> [seconds]: prints the id of the first visible window whose title
# matches, once it is mapped; fails after the timeout (default 30 s).
xsession_wait_window() {
  local title=$1 seconds=${2:-30} ids
  local deadline=$((SECONDS + seconds))
  while :; do
    # A window that goes away while xdotool walks the window tree fails that one search (an X error):
    # search again rather than give up early.
    ids=$(xdotool search --onlyvisible --name "$title" 2>/dev/null || true)
    if [ -n "$ids" ]; then
      head -n 1 <<<"$ids"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  xsession_log "no window titled '$title' within $seconds s"
  return 1
}

# xsession_wait_window_gone <window id> [seconds]: waits until the window is unmapped or destroyed.
xsession_wait_window_gone() {
  local id=$1 seconds=${2:-30}
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$id" || return 0
    sleep 0.2
  done
  xsession_log "window $id still shown after $seconds s"
  return 1
}

# xsession_geometry <window id>: sets WINDOW_X, WINDOW_Y, WINDOW_WIDTH, WINDOW_HEIGHT (screen pixels).
xsession_geometry() {
  local line
  WINDOW_X="" WINDOW_Y="" WINDOW_WIDTH="" WINDOW_HEIGHT=""
  while IFS='=' read -r key value; do
    case "$key" in
      X) WINDOW_X=$value ;;
      Y) WINDOW_Y=$value ;;
      WIDTH) WINDOW_WIDTH=$value ;;
      HEIGHT) WINDOW_HEIGHT=$value ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$1" 2>/dev/null)
  [ -n "$WINDOW_X" ] && [ -n "$WINDOW_WIDTH" ]
}

# xsession_type_into <window id> <text>: focuses the window and types the text.
xsession_type_into() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  xdotool type --delay 30 "$2"
}

# xsession_click <x> <y> [button] [repeat]: clicks at a screen position.
xsession_click() {
  xdotool mousemove --sync "$1" "$2" click --repeat "${4:-1}" --delay 80 "${3:-1}"
}

# xsession_drag <x1> <y1> <x2> <y2>: presses the left button at one screen position, moves in steps and
# releases at the other.
xsession_drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 step
  xdotool mousemove --sync "$x1" "$y1" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8))
    sleep 0.05
  done
  xdotool mouseup 1
}

# xsession_other_window <title regex> <known window id> [seconds]: prints the id of a visible window whose
# title matches and that is not the known one (a dialog titled like the main window).
xsession_other_window() {
  local title=$1 known=$2 seconds=${3:-30} id
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      [ "$id" != "$known" ] && { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  xsession_log "no other window titled '$title' within $seconds s"
  return 1
}

# xsession_visible_windows: the ids of the windows shown now, one a line.
xsession_visible_windows() {
  xdotool search --onlyvisible --name '.*' 2>/dev/null | sort
}

# xsession_new_window <ids shown before> [seconds]: prints the id of a window shown now that was not
# among the ids before (for windows without a title of their own, such as a context menu).
xsession_new_window() {
  local before=$1 seconds=${2:-10} new
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    new=$(comm -13 <(printf '%s\n' "$before") <(xsession_visible_windows) | sed '/^$/d' | head -n 1)
    [ -n "$new" ] && { echo "$new"; return 0; }
    sleep 0.2
  done
  xsession_log "no new window within $seconds s"
  return 1
}

# xsession_key_to <window id> <key...>: focuses the window and presses the keys.
xsession_key_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" >/dev/null 2>&1 || return 1
  xdotool key --delay 60 "$@"
}

# xsession_last_employee <directory>: the employee number of the last login that the sys_qe.ini there
# remembers ([login] last_employee), or nothing.
xsession_last_employee() {
  tr -d '\r' <"$1/sys_qe.ini" 2>/dev/null | sed -n 's/^last_employee=//p' | head -n 1
}

# xsession_login <program directory> <title regex> <employee> <password> [seconds]: fills the Shell's
# login dialog and prints the id of the main window that follows it. The dialog puts the employee
# number of the last login (sys_qe.ini, [login] last_employee) in its first field and the focus in the
# password field; without one the focus is in the empty employee field.
xsession_login() {
  local program_directory=$1 title=$2 employee=$3 password=$4 seconds=${5:-60} dialog last
  dialog=$(xsession_wait_window "$title" "$seconds") || return 1
  last=$(xsession_last_employee "$program_directory")
  xsession_fill_login "$dialog" "$employee" "$password" "$([ -n "$last" ] && echo password || echo employee)" || return 1
  xsession_wait_window_gone "$dialog" "$seconds" || return 1
  xsession_wait_window "$title" "$seconds"
}

# xsession_fill_login <dialog id> <employee> <password> <employee|password>: types both fields of the
# login dialog, starting from the field that has the focus, and presses Return.
xsession_fill_login() {
  local dialog=$1 employee=$2 password=$3 focus=$4
  xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || return 1
  [ "$focus" = password ] && xdotool key shift+Tab
  xdotool key ctrl+a
  xdotool type --delay 30 "$employee"
  xdotool key Tab ctrl+a
  # The password goes to the dialog through xdotool's own connection, never onto a command line that
  # other users could read: type reads it from standard input.
  printf '%s' "$password" | xdotool type --delay 30 --file -
  xdotool key Return
}

# xsession_screenshot <screenshot tool> <file.png>
xsession_screenshot() {
  QT_QPA_PLATFORM=xcb "$1" "$2"
}
