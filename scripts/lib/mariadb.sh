# shellcheck shell=bash
# A private MariaDB server for the tests and the demo: a fresh data directory inside the build tree,
# a unix socket and a free 127.0.0.1 port, run in the background by the calling script, which stops it
# with mariadb_stop (call it from an EXIT trap).
#
# After mariadb_start: MARIADB_SOCKET, MARIADB_PORT. After mariadb_create_user: MARIADB_USER,
# MARIADB_PASSWORD. root connects through the socket without a password.

MARIADB_SOCKET=""
MARIADB_PORT=""
MARIADB_USER=""
MARIADB_PASSWORD=""
mariadb_pid=""
mariadb_home=""
mariadb_socket_dir=""

mariadb_log() { printf 'mariadb: %s\n' "$*" >&2; }

# Stops a server that an earlier, interrupted run left on the same data directory.
mariadb_stop_stale() {
  local pid_file="$mariadb_home/mariadbd.pid" pid
  [ -f "$pid_file" ] || return 0
  pid=$(cat "$pid_file" 2>/dev/null || true)
  if [[ "$pid" =~ ^[0-9]+$ ]] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "--datadir=$mariadb_home/data"; then
    mariadb_log "stopping the server left running by an earlier run (pid $pid)"
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pid_file"
}

# A socket path must fit in 107 bytes; a deep build tree gets a private directory under /tmp instead.
mariadb_choose_socket() {
  local path="$mariadb_home/mariadbd.sock"
  if [ ${#path} -gt 100 ]; then
    mariadb_socket_dir=$(mktemp -d /tmp/orvanta-db.XXXXXX)
    path="$mariadb_socket_dir/mariadbd.sock"
  fi
  MARIADB_SOCKET="$path"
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
  mariadb-admin --no-defaults --socket="$MARIADB_SOCKET" --user=root --connect-timeout=2 ping >/dev/null 2>&1
}

# Starts mariadbd on one port; 0 when it answers, 1 when it exited or did not come up.
mariadb_try_start() {
  local port=$1 log=$2
  rm -f "$MARIADB_SOCKET" "$MARIADB_SOCKET.lock" "$mariadb_home/mariadbd.pid"
  mariadbd --no-defaults --user=root --datadir="$mariadb_home/data" --socket="$MARIADB_SOCKET" \
    --port="$port" --bind-address=127.0.0.1 --pid-file="$mariadb_home/mariadbd.pid" \
    --log-error="$log" --skip-log-bin </dev/null >/dev/null 2>&1 &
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
  mariadb_log "the server on port $port did not answer within 30 s"
  mariadb_stop
  return 1
}

# mariadb_start <directory>: initialises <directory>/data afresh and starts the server.
mariadb_start() {
  mariadb_home=$1
  mkdir -p "$mariadb_home"
  mariadb_stop_stale
  rm -rf "$mariadb_home/data"
  if ! mariadb-install-db --no-defaults --user=root --datadir="$mariadb_home/data" \
      --auth-root-authentication-method=normal --skip-test-db >"$mariadb_home/install.log" 2>&1; then
    mariadb_log "initialising the data directory failed; see $mariadb_home/install.log:"
    tail -n 20 "$mariadb_home/install.log" >&2
    return 1
  fi
  mariadb_choose_socket

  local attempt port log
  for attempt in 1 2 3 4 5; do
    if ! port=$(mariadb_free_port); then
      mariadb_log "found no free port on 127.0.0.1"
      return 1
    fi
    log="$mariadb_home/error.log"
    if mariadb_try_start "$port" "$log"; then
      mariadb_log "running (pid $mariadb_pid) on $MARIADB_SOCKET and 127.0.0.1:$MARIADB_PORT"
      return 0
    fi
    if grep -qiE 'address already in use|do you already have another' "$log" 2>/dev/null; then
      mariadb_log "port $port was taken meanwhile; trying another (attempt $attempt)"
      continue
    fi
    mariadb_log "the server did not start; last lines of $log:"
    tail -n 20 "$log" >&2 || true
    return 1
  done
  mariadb_log "gave up after 5 ports were taken"
  return 1
}

# Shuts the running server down, keeping its data directory, socket path and port.
mariadb_shutdown() {
  if [ -n "$mariadb_pid" ] && kill -0 "$mariadb_pid" 2>/dev/null; then
    mariadb-admin --no-defaults --socket="$MARIADB_SOCKET" --user=root shutdown >/dev/null 2>&1 ||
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
# the same socket and port with its data.
mariadb_pause() { mariadb_shutdown; }
mariadb_resume() {
  mariadb_try_start "$MARIADB_PORT" "$mariadb_home/error.log" || return 1
  mariadb_log "running again (pid $mariadb_pid)"
}

# Stops the server started by mariadb_start (safe to call more than once, and when none runs).
mariadb_stop() {
  mariadb_shutdown
  if [ -n "$mariadb_socket_dir" ]; then
    rm -rf "$mariadb_socket_dir"
    mariadb_socket_dir=""
  fi
}

# Runs the client as root through the socket; statements as UTF-8 text.
mariadb_sql() {
  mariadb --no-defaults --socket="$MARIADB_SOCKET" --user=root --default-character-set=utf8mb4 "$@"
}

# mariadb_create_user <name>: a user with a random password and every privilege (the tests create a
# database per test), reachable through the socket and the port.
mariadb_create_user() {
  MARIADB_USER=$1
  MARIADB_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  # The password travels on standard input, never on a command line.
  mariadb_sql <<SQL
CREATE USER '$MARIADB_USER'@'localhost' IDENTIFIED BY '$MARIADB_PASSWORD';
CREATE USER '$MARIADB_USER'@'127.0.0.1' IDENTIFIED BY '$MARIADB_PASSWORD';
GRANT ALL PRIVILEGES ON *.* TO '$MARIADB_USER'@'localhost' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO '$MARIADB_USER'@'127.0.0.1' WITH GRANT OPTION;
SQL
}

# mariadb_load <file.sql>: loads a UTF-8 SQL file; its own USE statement names the database.
mariadb_load() {
  mariadb_sql <"$1"
}

# mariadb_load_schema <source directory>: the tables, the account procedures and the roles of qevk_oa.
mariadb_load_schema() {
  local file
  for file in schema.sql accounts.sql roles.sql; do
    mariadb_load "$1/database/$file" || return 1
  done
}

# mariadb_create_system_users <source directory>: the application credential the Shells share and the
# message server's own, with random passwords and the roles of database/roles.sql, reachable through the
# socket and the port. After it: MARIADB_APP_USER, MARIADB_APP_PASSWORD, MARIADB_SERVER_USER,
# MARIADB_SERVER_PASSWORD.
mariadb_create_system_users() {
  MARIADB_APP_USER=orvanta_app
  MARIADB_SERVER_USER=orvanta_msgserver
  MARIADB_APP_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  MARIADB_SERVER_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  ORVANTA_APPLICATION_PASSWORD=$MARIADB_APP_PASSWORD ORVANTA_MESSAGE_SERVER_PASSWORD=$MARIADB_SERVER_PASSWORD \
    "$1/database/create-users" --application "$MARIADB_APP_USER" --message-server "$MARIADB_SERVER_USER" \
    --host localhost --host 127.0.0.1 --print | mariadb_sql
}
