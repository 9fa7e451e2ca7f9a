# shellcheck shell=bash
# The message server for the tests and the demo: orvanta-msgserver of a build tree on 127.0.0.1 and a
# free port, with the build's development key pair, against the private MariaDB that mariadb.sh
# started. The calling script stops it with msgserver_stop (call it from the EXIT trap, before
# mariadb_stop).
#
# After msgserver_start: MSGSERVER_PORT, and its directory (default <build>/msgserver/) holding
# msgserver.ini (mode 0600, it carries the database password), msgserver.log and port (the number alone).
# ORVANTA_MSGSERVER_CERTIFICATE and ORVANTA_MSGSERVER_PRIVATE_KEY name another key pair than the
# build's (needed when the build was given its own ORVANTA_SERVER_PUBLIC_KEY). MSGSERVER_EXTRA_SETTINGS,
# when set, holds further lines of the settings file (sections the file does not have yet, such as
# [clients]), one per line; they are appended with CR LF line ends.

MSGSERVER_PORT=""
msgserver_pid=""
msgserver_home=""

msgserver_log() { printf 'msgserver: %s\n' "$*" >&2; }

# msgserver_start <build directory> <database> [directory]: needs MARIADB_SOCKET and the server's
# database account: MARIADB_SERVER_USER and MARIADB_SERVER_PASSWORD (mariadb_create_system_users).
msgserver_start() {
  local build=$1 database=$2
  local program="$build/bin/orvanta-msgserver"
  local certificate=${ORVANTA_MSGSERVER_CERTIFICATE:-$build/keys/server.crt}
  local private_key=${ORVANTA_MSGSERVER_PRIVATE_KEY:-$build/keys/server.key}
  msgserver_home=${3:-$build/msgserver}
  if [ ! -x "$program" ]; then
    msgserver_log "$program is missing; build the project first"
    return 1
  fi
  if [ ! -r "$certificate" ] || [ ! -r "$private_key" ]; then
    msgserver_log "no key pair at $certificate and $private_key; set ORVANTA_MSGSERVER_CERTIFICATE and ORVANTA_MSGSERVER_PRIVATE_KEY"
    return 1
  fi
  mkdir -p "$msgserver_home"
  rm -f "$msgserver_home/port"
  (
    umask 077
    printf '[listen]\r\naddress=127.0.0.1\r\nport=0\r\ncertificate=%s\r\nprivate_key=%s\r\n[database]\r\nsocket=%s\r\nuser=%s\r\npassword=%s\r\ndatabase=%s\r\ncharset=gbk\r\n[locks]\r\npoll_seconds=5\r\n' \
      "$certificate" "$private_key" "$MARIADB_SOCKET" "$MARIADB_SERVER_USER" "$MARIADB_SERVER_PASSWORD" "$database" \
      >"$msgserver_home/msgserver.ini"
    if [ -n "${MSGSERVER_EXTRA_SETTINGS:-}" ]; then
      printf '%s\n' "$MSGSERVER_EXTRA_SETTINGS" | sed 's/\r$//; s/$/\r/' >>"$msgserver_home/msgserver.ini"
    fi
  )
  local log="$msgserver_home/msgserver.log"
  # The log exists before the wait below reads it: the background job may open it only later.
  : >"$log"
  "$program" "$msgserver_home/msgserver.ini" </dev/null >/dev/null 2>>"$log" &
  msgserver_pid=$!
  # Port 0 lets the server take any free port; it names the one it got in its log.
  local port=""
  for _ in $(seq 1 40); do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$log" | head -n 1)
    [ -n "$port" ] && break
    if ! kill -0 "$msgserver_pid" 2>/dev/null; then
      wait "$msgserver_pid" 2>/dev/null || true
      msgserver_pid=""
      msgserver_log "the server did not start; last lines of $log:"
      tail -n 20 "$log" >&2 || true
      return 1
    fi
    sleep 0.25
  done
  if [ -z "$port" ]; then
    msgserver_log "the server did not report its port within 10 s; see $log"
    msgserver_stop
    return 1
  fi
  MSGSERVER_PORT=$port
  echo "$port" >"$msgserver_home/port"
  msgserver_log "running (pid $msgserver_pid) on 127.0.0.1:$MSGSERVER_PORT, log in $log"
}

# Stops the server started by msgserver_start (safe to call more than once, and when none runs).
msgserver_stop() {
  if [ -n "$msgserver_pid" ] && kill -0 "$msgserver_pid" 2>/dev/null; then
    kill -TERM "$msgserver_pid" 2>/dev/null || true
    for _ in $(seq 1 40); do kill -0 "$msgserver_pid" 2>/dev/null || break; sleep 0.25; done
    kill -KILL "$msgserver_pid" 2>/dev/null || true
    wait "$msgserver_pid" 2>/dev/null || true
    msgserver_log "stopped"
  fi
  msgserver_pid=""
}

# msgserver_set_shell_settings <sys_qe.ini>: points the Shell at the running server: keys server and
# serverport of section [odbc] (CR LF lines); the file's other lines are kept as they are.
msgserver_set_shell_settings() {
  local file=$1 updated
  updated=$(mktemp)
  [ -f "$file" ] || : >"$file"
  LC_ALL=C awk -v port="$MSGSERVER_PORT" '
    function add_keys() { printf "server=127.0.0.1\r\nserverport=%s\r\n", port; added = 1 }
    {
      line = $0; sub(/\r$/, "", line)
      if (line ~ /^\[/) {
        if (in_odbc && !added) add_keys()
        in_odbc = (tolower(line) == "[odbc]")
      } else if (in_odbc && tolower(line) ~ /^(server|serverport)=/) {
        next
      }
      printf "%s\r\n", line
    }
    END {
      if (in_odbc && !added) add_keys()
      else if (!added) { printf "[odbc]\r\n"; add_keys() }
    }' "$file" >"$updated"
  cat "$updated" >"$file"
  rm -f "$updated"
}
