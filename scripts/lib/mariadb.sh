# shellcheck shell=bash
# A private MariaDB server for the tests, the demo and the benchmarks: a fresh data directory, run in
# the background by the calling script, which stops it with mariadb_stop (call it from an EXIT trap).
#
#   mariadb_start <directory> [--tcp] [--tls <certificate directory>]
#
# The server runs with least privilege:
#   - as the system user mysql when the script runs as root, else as the user running the script;
#     its files (data directory, pid file, error log, socket) lie in <directory>, owned by that user,
#     or in a private directory under /tmp when mysql cannot reach <directory>;
#   - MariaDB's root account authenticates by unix_socket only, without a password: only OS root
#     becomes MariaDB root. A script not run as root administers the server through an account named
#     after its OS user, authenticated the same way;
#   - SELECT ... INTO OUTFILE and LOAD DATA INFILE reach only the directory files/ of the server's own;
#   - it listens on its unix socket only. --tcp also opens a free port on 127.0.0.1 (never another
#     address) for clients that must connect over TCP.
#   - --tls offers TLS with the certificate authority ca.pem, the certificate server.pem and its key
#     server.key of the directory given; the server keeps copies of its own in $MARIADB_HOME/tls.
#
# After mariadb_start: MARIADB_SOCKET, MARIADB_PORT (empty without --tcp), MARIADB_HOME (the directory
# of the server's files) and MARIADB_ADMIN (the MariaDB account of the administrative calls below).
# After mariadb_create_user: MARIADB_USER, MARIADB_PASSWORD.

MARIADB_SOCKET=""
MARIADB_PORT=""
MARIADB_HOME=""
MARIADB_ADMIN=""
MARIADB_USER=""
MARIADB_PASSWORD=""
mariadb_pid=""
mariadb_tcp=0
# The server's TLS options (empty without --tls).
mariadb_tls_options=()
# The OS user mariadbd runs as when the script runs as root; empty otherwise (it runs as the caller).
mariadb_os_user=""
# The directory given to mariadb_start; it lists the private directories under /tmp of the run in
# private-dirs, so that a later run can clean up after an interrupted one.
mariadb_dir=""
mariadb_private_dirs=()
mariadb_new_private_dir=""

mariadb_log() { printf 'mariadb: %s\n' "$*" >&2; }

# The OS user of the server and the MariaDB account of the administrative calls.
mariadb_choose_users() {
  if [ "$(id -u)" -eq 0 ]; then
    if ! id -u mysql >/dev/null 2>&1; then
      mariadb_log "the system user mysql is missing (scripts/setup installs mariadb-server, which adds it)"
      return 1
    fi
    mariadb_os_user=mysql
    MARIADB_ADMIN=root
  else
    mariadb_os_user=""
    MARIADB_ADMIN=$(id -un)
  fi
}

# mariadb_as_server_user <command...>: runs a command with the rights of the server's OS user.
mariadb_as_server_user() {
  if [ -n "$mariadb_os_user" ]; then
    setpriv --reuid="$mariadb_os_user" --regid="$mariadb_os_user" --clear-groups -- "$@"
  else
    "$@"
  fi
}

# mariadb_give_to_server_user <path...>: the server's OS user owns the paths (and what they hold).
mariadb_give_to_server_user() {
  [ -z "$mariadb_os_user" ] || chown -R "$mariadb_os_user:" "$@"
}

# A private directory under /tmp for this run, owned by the server's OS user, in mariadb_new_private_dir.
mariadb_make_private_dir() {
  mariadb_new_private_dir=$(mktemp -d /tmp/orvanta-db.XXXXXX) || return 1
  mariadb_private_dirs+=("$mariadb_new_private_dir")
  printf '%s\n' "$mariadb_new_private_dir" >>"$mariadb_dir/private-dirs"
  mariadb_give_to_server_user "$mariadb_new_private_dir"
}

# mariadb_stop_stale_in <directory>: stops a server that an earlier, interrupted run left there.
mariadb_stop_stale_in() {
  local pid_file="$1/mariadbd.pid" pid
  [ -f "$pid_file" ] || return 0
  pid=$(cat "$pid_file" 2>/dev/null || true)
  if [[ "$pid" =~ ^[0-9]+$ ]] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "--datadir=$1/data"; then
    mariadb_log "stopping the server left running by an earlier run (pid $pid)"
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pid_file"
}

# Stops what an earlier run left on mariadb_dir and removes its private directories.
mariadb_stop_stale() {
  local earlier
  mariadb_stop_stale_in "$mariadb_dir"
  [ -f "$mariadb_dir/private-dirs" ] || return 0
  while IFS= read -r earlier; do
    if [[ "$earlier" =~ ^/tmp/orvanta-db\.[A-Za-z0-9]+$ ]] && [ -d "$earlier" ]; then
      mariadb_stop_stale_in "$earlier"
      rm -rf "$earlier"
    fi
  done <"$mariadb_dir/private-dirs"
  rm -f "$mariadb_dir/private-dirs"
}

# The server's files go to mariadb_dir when its OS user can reach it (its parent is traversable),
# else to a private directory under /tmp.
mariadb_choose_home() {
  MARIADB_HOME=$mariadb_dir
  if mariadb_as_server_user test -x "$(dirname "$mariadb_dir")"; then
    mariadb_give_to_server_user "$mariadb_dir"
    return 0
  fi
  mariadb_make_private_dir || return 1
  MARIADB_HOME=$mariadb_new_private_dir
  mariadb_log "$mariadb_dir is out of reach of the system user $mariadb_os_user; the server's files go to $MARIADB_HOME"
}

# A socket path must fit in 107 bytes; a deep build tree gets a private directory under /tmp instead.
mariadb_choose_socket() {
  MARIADB_SOCKET="$MARIADB_HOME/mariadbd.sock"
  if [ ${#MARIADB_SOCKET} -gt 100 ]; then
    mariadb_make_private_dir || return 1
    MARIADB_SOCKET="$mariadb_new_private_dir/mariadbd.sock"
  fi
}

mariadb_port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

mariadb_free_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 40000))
    if mariadb_port_is_free "$port"; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

mariadb_ping() {
  mariadb-admin --no-defaults --socket="$MARIADB_SOCKET" --user="$MARIADB_ADMIN" --connect-timeout=2 ping >/dev/null 2>&1
}

# mariadb_try_start [port]: starts mariadbd, on the socket only without a port; 0 when it answers,
# 1 when it exited or did not come up.
mariadb_try_start() {
  local port=${1:-} log="$MARIADB_HOME/error.log"
  local options=(--no-defaults)
  [ -z "$mariadb_os_user" ] || options+=(--user="$mariadb_os_user")
  options+=(--datadir="$MARIADB_HOME/data" --socket="$MARIADB_SOCKET" --pid-file="$MARIADB_HOME/mariadbd.pid"
    --log-error="$log" --skip-log-bin --secure-file-priv="$MARIADB_HOME/files" "${mariadb_tls_options[@]}")
  if [ -n "$port" ]; then
    options+=(--port="$port" --bind-address=127.0.0.1)
  else
    options+=(--skip-networking)
  fi
  rm -f "$MARIADB_SOCKET" "$MARIADB_SOCKET.lock" "$MARIADB_HOME/mariadbd.pid"
  mariadbd "${options[@]}" </dev/null >/dev/null 2>&1 &
  mariadb_pid=$!
  for _ in $(seq 1 120); do
    if ! kill -0 "$mariadb_pid" 2>/dev/null; then
      wait "$mariadb_pid" 2>/dev/null || true
      mariadb_pid=""
      return 1
    fi
    if mariadb_ping; then
      MARIADB_PORT=$port
      return 0
    fi
    sleep 0.25
  done
  mariadb_log "the server did not answer within 30 s"
  mariadb_shutdown
  return 1
}

mariadb_report_running() {
  local where=$MARIADB_SOCKET
  [ -z "$MARIADB_PORT" ] || where+=" and 127.0.0.1:$MARIADB_PORT"
  mariadb_log "running (pid $mariadb_pid, as ${mariadb_os_user:-$(id -un)}) on $where; its files in $MARIADB_HOME"
}

# mariadb_install_tls <certificate directory>: the server's copies of ca.pem, server.pem and server.key,
# its own, in $MARIADB_HOME/tls.
mariadb_install_tls() {
  local file
  for file in ca.pem server.pem server.key; do
    if [ ! -r "$1/$file" ]; then
      mariadb_log "no readable $1/$file for the server's TLS"
      return 1
    fi
  done
  mkdir -p "$MARIADB_HOME/tls" && chmod 700 "$MARIADB_HOME/tls"
  install -m 600 "$1/ca.pem" "$1/server.pem" "$1/server.key" "$MARIADB_HOME/tls/"
  mariadb_give_to_server_user "$MARIADB_HOME/tls"
  mariadb_tls_options=(--ssl-ca="$MARIADB_HOME/tls/ca.pem" --ssl-cert="$MARIADB_HOME/tls/server.pem"
    --ssl-key="$MARIADB_HOME/tls/server.key")
}

# mariadb_start <directory> [--tcp] [--tls <certificate directory>]: initialises the data directory
# afresh and starts the server.
mariadb_start() {
  mariadb_dir=$1
  mariadb_tcp=0
  mariadb_tls_options=()
  local tls_dir="" usage="usage: mariadb_start <directory> [--tcp] [--tls <certificate directory>]"
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --tcp)
        mariadb_tcp=1
        shift
        ;;
      --tls)
        [ $# -ge 2 ] || { mariadb_log "$usage" && return 1; }
        tls_dir=$2
        shift 2
        ;;
      *)
        mariadb_log "$usage"
        return 1
        ;;
    esac
  done
  mariadb_choose_users || return 1
  mkdir -p "$mariadb_dir"
  mariadb_stop_stale
  rm -rf "$mariadb_dir/data" "$mariadb_dir/files" "$mariadb_dir/error.log"
  mariadb_choose_home || return 1
  # The only directory that SELECT ... INTO OUTFILE and LOAD DATA INFILE may use.
  mkdir -m 700 "$MARIADB_HOME/files"
  mariadb_give_to_server_user "$MARIADB_HOME/files"
  [ -z "$tls_dir" ] || mariadb_install_tls "$tls_dir" || return 1

  local install_options=(--no-defaults --datadir="$MARIADB_HOME/data" --auth-root-authentication-method=socket
    --auth-root-socket-user="$MARIADB_ADMIN" --skip-test-db)
  [ -z "$mariadb_os_user" ] || install_options+=(--user="$mariadb_os_user")
  if ! mariadb-install-db "${install_options[@]}" >"$mariadb_dir/install.log" 2>&1; then
    mariadb_log "initialising the data directory failed; see $mariadb_dir/install.log:"
    tail -n 20 "$mariadb_dir/install.log" >&2
    return 1
  fi
  mariadb_choose_socket || return 1

  if [ "$mariadb_tcp" -eq 0 ]; then
    if mariadb_try_start; then
      mariadb_report_running
      return 0
    fi
    mariadb_log "the server did not start; last lines of $MARIADB_HOME/error.log:"
    tail -n 20 "$MARIADB_HOME/error.log" >&2 || true
    return 1
  fi

  local attempt port
  for attempt in 1 2 3 4 5; do
    if ! port=$(mariadb_free_port); then
      mariadb_log "found no free port on 127.0.0.1"
      return 1
    fi
    if mariadb_try_start "$port"; then
      mariadb_report_running
      return 0
    fi
    if grep -qiE 'address already in use|do you already have another' "$MARIADB_HOME/error.log" 2>/dev/null; then
      mariadb_log "port $port was taken meanwhile; trying another (attempt $attempt)"
      continue
    fi
    mariadb_log "the server did not start; last lines of $MARIADB_HOME/error.log:"
    tail -n 20 "$MARIADB_HOME/error.log" >&2 || true
    return 1
  done
  mariadb_log "gave up after 5 ports were taken"
  return 1
}

# Shuts the running server down, keeping its data directory, socket path and port.
mariadb_shutdown() {
  if [ -n "$mariadb_pid" ] && kill -0 "$mariadb_pid" 2>/dev/null; then
    mariadb-admin --no-defaults --socket="$MARIADB_SOCKET" --user="$MARIADB_ADMIN" shutdown >/dev/null 2>&1 ||
      kill -TERM "$mariadb_pid" 2>/dev/null || true
    for _ in $(seq 1 120); do kill -0 "$mariadb_pid" 2>/dev/null || break; sleep 0.25; done
    if kill -0 "$mariadb_pid" 2>/dev/null; then
      mariadb_log "the server did not stop; killing it"
      kill -KILL "$mariadb_pid" 2>/dev/null || true
    fi
    wait "$mariadb_pid" 2>/dev/null || true
    mariadb_log "stopped"
  fi
  mariadb_pid=""
}

# mariadb_pause and mariadb_resume: an outage of the server started by mariadb_start; it comes back on
# the same socket (and port, if it has one) with its data.
mariadb_pause() { mariadb_shutdown; }
mariadb_resume() {
  mariadb_try_start "$MARIADB_PORT" || return 1
  mariadb_log "running again (pid $mariadb_pid)"
}

# Stops the server started by mariadb_start and removes the run's private directories (safe to call
# more than once, and when none runs).
mariadb_stop() {
  mariadb_shutdown
  local dir
  for dir in "${mariadb_private_dirs[@]}"; do rm -rf "$dir"; done
  mariadb_private_dirs=()
  [ -z "$mariadb_dir" ] || rm -f "$mariadb_dir/private-dirs"
}

# Runs the client as the administrative account through the socket; statements as UTF-8 text.
mariadb_sql() {
  mariadb --no-defaults --socket="$MARIADB_SOCKET" --user="$MARIADB_ADMIN" --default-character-set=utf8mb4 "$@"
}

# mariadb_create_user <name>: a user with a random password and every privilege, which it may grant
# on (the tests create a database per test, and users with narrower grants), reachable through the
# socket, and through the port when the server has one.
mariadb_create_user() {
  MARIADB_USER=$1
  MARIADB_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  local hosts=(localhost) host
  [ "$mariadb_tcp" -eq 0 ] || hosts+=(127.0.0.1)
  # The password travels on standard input, never on a command line.
  for host in "${hosts[@]}"; do
    printf "CREATE USER '%s'@'%s' IDENTIFIED BY '%s';\nGRANT ALL PRIVILEGES ON *.* TO '%s'@'%s' WITH GRANT OPTION;\n" \
      "$MARIADB_USER" "$host" "$MARIADB_PASSWORD" "$MARIADB_USER" "$host"
  done | mariadb_sql
}

# mariadb_load <file.sql>: loads a UTF-8 SQL file; its own USE statement names the database.
mariadb_load() {
  mariadb_sql <"$1"
}

# mariadb_load_schema <source directory>: the files database/load-order lists (tables, procedures, roles
# of qevk_oa), in that order.
mariadb_load_schema() {
  local file
  while read -r file; do
    case $file in '' | '#'*) continue ;; esac
    mariadb_load "$1/database/$file" || return 1
  done <"$1/database/load-order"
}

# mariadb_create_system_users <source directory>: the application credential the Shells share and the
# message server's own, with random passwords and the roles of database/roles.sql, reachable through the
# socket, and through the port when the server has one. After it: MARIADB_APP_USER, MARIADB_APP_PASSWORD,
# MARIADB_SERVER_USER, MARIADB_SERVER_PASSWORD.
mariadb_create_system_users() {
  MARIADB_APP_USER=orvanta_app
  MARIADB_SERVER_USER=orvanta_msgserver
  MARIADB_APP_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  MARIADB_SERVER_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  local hosts=(--host localhost)
  [ "$mariadb_tcp" -eq 0 ] || hosts+=(--host 127.0.0.1)
  ORVANTA_APPLICATION_PASSWORD=$MARIADB_APP_PASSWORD ORVANTA_MESSAGE_SERVER_PASSWORD=$MARIADB_SERVER_PASSWORD \
    "$1/database/create-users" --application "$MARIADB_APP_USER" --message-server "$MARIADB_SERVER_USER" \
    "${hosts[@]}" --print | mariadb_sql
}

# mariadb_load_demo <source directory>: the system data and the demo office into the schema of qevk_oa.
mariadb_load_demo() {
  mariadb_load "$1/database/system.sql" && mariadb_load "$1/database/demo.sql"
}

# mariadb_load_demo_office <source directory>: the schema of qevk_oa, its system users and the demo
# office, as the benchmarks and the whole-program checks start from.
mariadb_load_demo_office() {
  mariadb_load_schema "$1" && mariadb_create_system_users "$1" && mariadb_load_demo "$1"
}
