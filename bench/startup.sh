#!/usr/bin/env bash
# Start-up benchmark: time from process start to the main window shown and painted, and resident
# memory after start, for the Shell beside a bare Qt Widgets window with as many widgets (item views
# holding as many items) and beside the floor (the same window after what the Shell cannot start
# without: its libraries, the statements one start-up of it sent, the plug-ins and modules it loaded),
# measured alternately in the same run; offscreen, and under Xvfb when present.
#
#   bench/startup.sh [runs]      (default 10 runs of each program per display)
#
# ORVANTA_BENCH_PREFIX runs the Shell's measured runs under a profiler, e.g.
# "perf record -g -o /tmp/startup.perf" (with 1 run).
#
# Needs a built tree (ORVANTA_BUILD_DIR, default build/) with the plug-ins and sample modules. Starts
# its own private MariaDB with the demo data scaled up (bench/startup/scaled_office.sql). The Shell runs
# from a copy of the program directory with the real plug-ins, except a login plug-in that accepts
# employee 1001 at once, and without the message server.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/lib/mariadb.sh
source "$root/scripts/lib/mariadb.sh"
# shellcheck source=support/bench.sh
source "$root/bench/support/bench.sh"

build_dir=${ORVANTA_BUILD_DIR:-$root/build}
runs=${1:-10}
bench_build=${ORVANTA_BENCH_DIR:-$build_dir/bench-startup}
program_dir="$bench_build/program"
xvfb_pid=""

bench_compile "$root" "$build_dir" startup "$bench_build/build"

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
trap 'stop_xvfb; mariadb_stop' EXIT
trap 'exit 130' INT TERM

bench_demo_database "$root" "$bench_build/mariadb"
mariadb_load "$root/bench/startup/scaled_office.sql"
mariadb_sql qevk_oa <<'SQL'
SELECT (SELECT COUNT(*) FROM sys_menu) AS menu_entries,
       (SELECT COUNT(*) FROM sys_menu WHERE `最新刷新接口` <> '' AND LOCATE('[', `最新刷新接口`) = 0) AS module_panels,
       (SELECT COUNT(*) FROM shortcuts WHERE employee = '1001') AS shortcuts_1001,
       (SELECT COUNT(*) FROM presence JOIN personnel_file ON `员工编号` = account) AS on_line;
SQL

# The program directory: everything the build put beside the Shell except its settings files, the
# benchmark's login plug-in in place of the dialog, and this run's database connection.
rm -rf "$program_dir"
mkdir -p "$program_dir"
(cd "$build_dir/bin" && find . -mindepth 1 -maxdepth 1 ! -name sys_set.edb ! -name sys_qe.ini ! -name css.ini \
  -exec cp -a {} "$program_dir/" \;)
cp "$bench_build/build/欢迎登录.dll" "$bench_build/build/shell_startup" "$bench_build/build/floor_window" \
  "$program_dir/"
(
  umask 077
  printf '[database]\r\nsocket=%s\r\nuser=%s\r\npassword=%s\r\ncharset=gbk\r\n' \
    "$MARIADB_SOCKET" "$MARIADB_APP_USER" "$MARIADB_APP_PASSWORD" >"$program_dir/sys_set.edb"
)
# The floor program sends the Shell's statements with the Shell's credential.
export ORVANTA_FLOOR_SOCKET=$MARIADB_SOCKET ORVANTA_FLOOR_USER=$MARIADB_APP_USER ORVANTA_FLOOR_PASSWORD=$MARIADB_APP_PASSWORD
# The single-instance lock lives in the runtime directory: a private one keeps other Shells out.
export XDG_RUNTIME_DIR="$bench_build/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# measure <program> [arguments...]: one run; prints its line of figures. The programs' own messages
# go to programs.log.
program_log="$bench_build/programs.log"
: >"$program_log"
measure() {
  local line
  line=$(ORVANTA_BENCH_START_NS=$(date +%s%N) timeout 120 "$@" 2>>"$program_log") || {
    echo "startup: $1 failed; the end of $program_log:" >&2
    tail -n 5 "$program_log" >&2
    return 1
  }
  [[ "$line" == elapsed_ms=* ]] || { echo "startup: $1 printed no figures: $line" >&2; return 1; }
  echo "$line"
}

field() { sed -E "s/.*(^| )$1=([^ ]*).*/\2/" <<<"$2"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# capture_floor: one Shell start with the server's general log on; its statements go to the floor
# program's file, and the plug-ins it loaded to floor_libraries.
floor_statements="$bench_build/floor-statements.bin"
floor_libraries=""
capture_floor() {
  local log="$MARIADB_HOME/startup-general.log" line
  rm -f "$log"
  mariadb_sql -e "SET GLOBAL general_log_file='$log'; SET GLOBAL general_log=1"
  line=$(measure "$program_dir/shell_startup")
  mariadb_sql -e "SET GLOBAL general_log=0"
  floor_libraries=$(field libraries "$line")
  "$program_dir/floor_window" --extract "$log" "$(field connection "$line")" "$floor_statements" 2>>"$program_log"
}

# run_display <name>: warm-up runs, then the three programs alternately; prints medians and the ratios.
run_display() {
  local name=$1 shell_line bare_line floor_line widgets views i f key
  shell_line=$(measure "$program_dir/shell_startup")
  # 23 module panels and the shortcuts panel: fewer means plug-ins or modules failed to load.
  if [ "$(field panels "$shell_line")" -lt 24 ]; then
    echo "startup: the Shell built only $(field panels "$shell_line") desktop panels of 24" >&2
    return 1
  fi
  widgets=$(field widgets "$shell_line")
  views=$(field views "$shell_line")
  measure "$bench_build/build/bare_window" "$widgets" "$views" >/dev/null
  capture_floor
  measure "$program_dir/floor_window" "$floor_statements" "$program_dir" "$floor_libraries" "$widgets" "$views" >/dev/null
  echo "== $name: $runs runs each; $widgets widgets, item views holding $(tr ',' '\n' <<<"$views" | awk '{ n++; s += $1 } END { print s " items in " n " models" }')"
  echo "   the floor: $(tr ',' '\n' <<<"$floor_libraries" | grep -c .) plug-ins and modules loaded, the start-up's statements sent"
  local -A figures=()
  for i in $(seq 1 "$runs"); do
    # shellcheck disable=SC2086 # the prefix is a command line of its own
    shell_line=$(measure ${ORVANTA_BENCH_PREFIX:-} "$program_dir/shell_startup")
    bare_line=$(measure "$bench_build/build/bare_window" "$widgets" "$views")
    floor_line=$(measure "$program_dir/floor_window" "$floor_statements" "$program_dir" "$floor_libraries" "$widgets" "$views")
    for f in elapsed_ms cpu_ms rss_kib; do
      figures[shell_$f]+="$(field "$f" "$shell_line") "
      figures[bare_$f]+="$(field "$f" "$bare_line") "
      figures[floor_$f]+="$(field "$f" "$floor_line") "
    done
    echo "run $i: shell $(field elapsed_ms "$shell_line") ms (processor $(field cpu_ms "$shell_line") ms, widgets $(field widgets "$shell_line")), bare $(field elapsed_ms "$bare_line") ms, floor $(field elapsed_ms "$floor_line") ms"
  done
  local -A m=()
  for key in "${!figures[@]}"; do m[$key]=$(tr ' ' '\n' <<<"${figures[$key]}" | grep . | median); done
  awk -v s="${m[shell_elapsed_ms]}" -v b="${m[bare_elapsed_ms]}" -v fl="${m[floor_elapsed_ms]}" \
      -v sc="${m[shell_cpu_ms]}" -v bc="${m[bare_cpu_ms]}" -v fc="${m[floor_cpu_ms]}" \
      -v sk="${m[shell_rss_kib]}" -v bk="${m[bare_rss_kib]}" 'BEGIN {
    printf "median start to first paint: shell %.1f ms, bare %.1f ms, floor %.1f ms; shell/bare %.2f, shell/floor %.2f (goal <= 1.3)\n", s, b, fl, s / b, s / fl
    printf "median processor time by then: shell %.1f ms, bare %.1f ms, floor %.1f ms; shell/bare %.2f, shell/floor %.2f\n", sc, bc, fc, sc / bc, sc / fc
    printf "median resident memory after start: shell %.1f MiB, bare %.1f MiB\n", sk / 1024, bk / 1024
  }'
}

QT_QPA_PLATFORM=offscreen run_display offscreen

if command -v Xvfb >/dev/null; then
  display=""
  for n in $(seq 90 130); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
  done
  if [ -z "$display" ]; then
    echo "startup: no free display number for Xvfb" >&2
    exit 1
  fi
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$bench_build/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  if [ ! -e "/tmp/.X11-unix/X$display" ]; then
    echo "startup: Xvfb did not start; see $bench_build/xvfb.log" >&2
    exit 1
  fi
  DISPLAY=":$display" QT_QPA_PLATFORM=xcb run_display "Xvfb 1280x1024"
fi
