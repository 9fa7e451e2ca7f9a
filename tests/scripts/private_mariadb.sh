#!/usr/bin/env bash
# The private MariaDB of scripts/lib/mariadb.sh runs with least privilege. Two servers of its own, one on
# the unix socket only and one with TCP asked for, each checked after a pause and a resume:
#   - mariadbd runs as the system user mysql (as the caller when not run as root), never as OS root;
#   - MariaDB's root is root@localhost alone and authenticates by unix_socket only: an OS user other
#     than root cannot log in as it without a password;
#   - @@secure_file_priv is the server's own directory: a user with the FILE privilege writes files there
#     and nowhere else, and loads none from elsewhere;
#   - without TCP, skip_networking is on and no port is named; with it, the server listens on 127.0.0.1
#     alone, on the same port after the resume.
#
#   private_mariadb.sh <source directory> <work directory>
#
# Exits 77 (skipped) without the MariaDB server programs.
set -euo pipefail

source_dir=$1 work=$2
# shellcheck source=../../scripts/lib/mariadb.sh
source "$source_dir/scripts/lib/mariadb.sh"

if ! command -v mariadbd >/dev/null || ! command -v mariadb-install-db >/dev/null; then
  echo "SKIPPED: the MariaDB server is not installed"
  exit 77
fi

failures=0
# expect <what> <actual> <expected>: reports a mismatch and goes on with the other checks.
expect() {
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: got '$2', expected '$3'" >&2
    failures=$((failures + 1))
  fi
}

query() { mariadb_sql --batch --skip-column-names -e "$1"; }
# as_fixture <statement> [client options]: the statement as the fixture user (every privilege, FILE
# among them); its output and error messages.
as_fixture() { mariadb --defaults-file="$client_settings" "${@:2}" --batch --skip-column-names -e "$1" 2>&1 || true; }

if [ "$(id -u)" -eq 0 ]; then
  server_user=mysql
  other_os_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  server_user=$(id -un)
  other_os_user=()
fi
server_uid=$(id -u "$server_user")
outside_tmp=$(mktemp -u /tmp/orvanta-outfile.XXXXXX)
trap 'mariadb_stop; rm -f "$outside_tmp"' EXIT

for mode in socket tcp; do
  echo "== a server on the unix socket$([ "$mode" = tcp ] && echo ' and TCP')"
  start_options=()
  [ "$mode" = socket ] || start_options=(--tcp)
  rm -rf "${work:?}/$mode"
  mkdir -p "$work/$mode"
  mariadb_start "$work/$mode/mariadb" "${start_options[@]}" || { echo "FAILED: the server did not start" >&2; exit 1; }
  mariadb_create_user privileges_check
  client_settings=$work/$mode/client.cnf
  (
    umask 077
    printf '[client]\nuser=%s\npassword=%s\nsocket=%s\n' "$MARIADB_USER" "$MARIADB_PASSWORD" "$MARIADB_SOCKET" >"$client_settings"
  )
  port_before=$MARIADB_PORT
  mariadb_pause
  mariadb_resume || { echo "FAILED: the server did not start again" >&2; exit 1; }

  # shellcheck disable=SC2154  # mariadb_pid is set by mariadb_start
  expect "real, effective, saved and file system user of mariadbd" \
    "$(awk '/^Uid:/ { print $2, $3, $4, $5 }' "/proc/$mariadb_pid/status")" "$server_uid $server_uid $server_uid $server_uid"

  expect "MariaDB's root accounts" "$(query "SELECT GROUP_CONCAT(CONCAT(User, '@', Host)) FROM mysql.global_priv WHERE User = 'root'")" "root@localhost"
  # A native password of 'invalid' is no password's hash: nothing but unix_socket lets anyone in.
  root_account=$(query 'SHOW CREATE USER root@localhost')
  expect "root@localhost authenticates by unix_socket only ($root_account)" \
    "$(grep -cE "IDENTIFIED VIA (mysql_native_password USING 'invalid' OR )?unix_socket$" <<<"$root_account" || true)" 1
  if "${other_os_user[@]}" mariadb --no-defaults --socket="$MARIADB_SOCKET" --user=root --password= -e 'SELECT 1' >/dev/null 2>&1; then
    login_as_root=accepted
  else
    login_as_root=refused
  fi
  expect "MariaDB root without a password, for an OS user other than root" "$login_as_root" refused

  expect "@@secure_file_priv" "$(query 'SELECT @@secure_file_priv')" "$MARIADB_HOME/files/"
  expect "owner and mode of the server's file directory" "$(stat -c '%U %a' "$MARIADB_HOME/files")" "$server_user 700"
  as_fixture "SELECT 'inside' INTO OUTFILE '$MARIADB_HOME/files/inside.txt'" >/dev/null
  expect "a file written into the server's file directory" "$(cat "$MARIADB_HOME/files/inside.txt" 2>/dev/null)" inside
  query "CREATE DATABASE privileges_check; CREATE TABLE privileges_check.lines (line TEXT)"
  for statement in \
    "SELECT 1 INTO OUTFILE '$MARIADB_HOME/outside.txt'" \
    "SELECT 1 INTO OUTFILE '$outside_tmp'" \
    "LOAD DATA INFILE '/etc/passwd' INTO TABLE privileges_check.lines"; do
    expect "refused by secure_file_priv: $statement" "$(as_fixture "$statement" | grep -c 'secure-file-priv' || true)" 1
  done
  expect "files written outside" "$(ls "$MARIADB_HOME/outside.txt" "$outside_tmp" 2>/dev/null || true)" ""
  expect "lines loaded from outside" "$(query 'SELECT COUNT(*) FROM privileges_check.lines')" 0

  if [ "$mode" = socket ]; then
    expect "@@skip_networking without TCP" "$(query 'SELECT @@skip_networking')" 1
    expect "the port without TCP" "$MARIADB_PORT" ""
  else
    expect "@@skip_networking, @@bind_address, @@port with TCP" "$(query 'SELECT @@skip_networking, @@bind_address, @@port')" \
      "$(printf '0\t127.0.0.1\t%s' "$port_before")"
    expect "the fixture user's connection to 127.0.0.1:$MARIADB_PORT" \
      "$(as_fixture "SELECT IF(HOST LIKE '%:%', 'TCP', 'socket') FROM information_schema.PROCESSLIST WHERE ID = CONNECTION_ID()" \
        --protocol=tcp --host=127.0.0.1 --port="$MARIADB_PORT")" TCP
  fi
  mariadb_stop
done

[ "$failures" -eq 0 ] || { echo "FAILED: $failures checks" >&2; exit 1; }
echo "PASSED"
