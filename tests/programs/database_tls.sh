#!/usr/bin/env bash
# The database connection over TLS, against a private MariaDB of the test's own that offers TLS with a
# certificate authority made here and has an account that requires TLS (REQUIRE SSL):
#   - the connect plug-in (through the connect probe) with tls=1 and the right tls_ca is encrypted
#     (Ssl_cipher is not empty); without tls the account is refused; with a CA that did not sign the
#     server's certificate, with the system's CAs alone, or with a certificate naming another host, the
#     connection is refused with a TLS error;
#   - the message server and orvanta-admin take the same keys: the right CA connects, another refuses;
#   - no error text holds the password.
#
#   database_tls.sh <source directory> <build directory> <connect probe> <work directory>
#
# Exits 77 (skipped) without openssl or the MariaDB server programs.
set -euo pipefail

source_dir=$1 build_dir=$2 probe=$3 work=$4
# shellcheck source=../../scripts/lib/mariadb.sh
source "$source_dir/scripts/lib/mariadb.sh"

if ! command -v openssl >/dev/null; then
  echo "SKIPPED: openssl is not installed"
  exit 77
fi
if ! command -v mariadbd >/dev/null || ! command -v mariadb-install-db >/dev/null; then
  echo "SKIPPED: the MariaDB server is not installed"
  exit 77
fi

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

rm -rf "${work:?}"
mkdir -p "$work/certificates" "$work/other"
certificates=$work/certificates

# new_key <file>; new_ca <directory> <name>; new_server_certificate <file> <key> <subjectAltName>
new_key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }
new_ca() {
  new_key "$1/ca.key"
  openssl req -x509 -new -key "$1/ca.key" -subj "/CN=$2" -days 2 -out "$1/ca.pem" 2>/dev/null
}
new_server_certificate() {
  openssl req -new -key "$2" -subj "/CN=database server" -out "$1.csr" 2>/dev/null
  openssl x509 -req -in "$1.csr" -CA "$certificates/ca.pem" -CAkey "$certificates/ca.key" -CAcreateserial \
    -days 2 -extfile <(printf 'subjectAltName=%s\n' "$3") -out "$1" 2>/dev/null
}
new_ca "$certificates" "Office test CA"
new_ca "$work/other" "Another CA"
new_key "$certificates/server.key"
new_server_certificate "$certificates/server.pem" "$certificates/server.key" "IP:127.0.0.1"
new_server_certificate "$work/other-name.pem" "$certificates/server.key" "DNS:db.invalid"

trap mariadb_stop EXIT
mariadb_start "$work/mariadb" --tcp --tls "$certificates" || { echo "FAILED: the server did not start" >&2; exit 1; }
mariadb_load_schema "$source_dir" || { echo "FAILED: the schema did not load" >&2; exit 1; }
user=tls_check
password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
printf "CREATE USER '%s'@'127.0.0.1' IDENTIFIED BY '%s' REQUIRE SSL;\nGRANT SELECT ON qevk_oa.* TO '%s'@'127.0.0.1';\n" \
  "$user" "$password" "$user" | mariadb_sql

# settings <file> <tls lines>: the [database] section of sys_set.edb and msgserver.ini for the account,
# readable by its owner only.
settings() {
  (
    umask 077
    printf '[database]\nhost=127.0.0.1\nport=%s\nuser=%s\npassword=%s\n%b' "$MARIADB_PORT" "$user" "$password" "$2" >"$1"
  )
}

# probe <what> <tls lines> cipher | refused <pattern of the reason>: the connect plug-in's connection.
probe() {
  local file=$work/sys_set.edb output status=0 failures_before=$failures
  settings "$file" "$2"
  output=$("$probe" "$file" 2>&1) || status=$?
  if [ "$3" = cipher ]; then
    if [ "$status" -ne 0 ] || [ -z "$output" ]; then
      fail "$1: expected an encrypted connection, got ($status) $output"
    fi
  elif [ "$status" -ne 1 ] || ! grep -q -- "$4" <<<"$output"; then
    fail "$1: expected a refusal with '$4', got ($status) $output"
  fi
  ! grep -qF -- "$password" <<<"$output" || fail "$1: the output holds the password"
  [ "$failures" -ne "$failures_before" ] || echo "ok: $1: $(tail -n 1 <<<"$output")"
}

echo "== the connect plug-in"
probe "tls=1 with the CA that signed the server's certificate" "tls=1\ntls_ca=$certificates/ca.pem\n" cipher
probe "no tls, for an account that requires it" "" refused "Access denied"
probe "tls=1 with another CA" "tls=1\ntls_ca=$work/other/ca.pem\n" refused "no TLS connection"
probe "tls=1 with the system's CAs alone" "tls=1\n" refused "no TLS connection"
probe "a CA file that is missing" "tls=1\ntls_ca=$work/missing.pem\n" refused "cannot read the CA certificate file"
probe "tls_ca without tls=1" "tls_ca=$certificates/ca.pem\n" refused "is set but tls is not 1"

echo "== the message server"
failures_before=$failures
msgserver_settings() {
  settings "$work/msgserver.ini" "$1"
  printf '[listen]\ncertificate=%s\nprivate_key=%s\n' "$certificates/server.pem" "$certificates/server.key" >>"$work/msgserver.ini"
}
msgserver_settings "tls=1\ntls_ca=$certificates/ca.pem\n"
output=$("$build_dir/bin/orvanta-msgserver" --sessions "$work/msgserver.ini" 2>&1) || fail "msgserver with the right CA: $output"
# Its header line, wherever a sanitizer build's exit report puts its own lines.
grep -q '^account' <<<"$output" || fail "msgserver with the right CA listed no sessions: $output"
msgserver_settings "tls=1\ntls_ca=$work/other/ca.pem\n"
if output=$("$build_dir/bin/orvanta-msgserver" --sessions "$work/msgserver.ini" 2>&1); then
  fail "msgserver with another CA connected: $output"
fi
grep -q "cannot connect to the database: no TLS connection" <<<"$output" || fail "msgserver with another CA: $output"
! grep -qF -- "$password" <<<"$output" || fail "msgserver's output holds the password"
[ "$failures" -ne "$failures_before" ] || echo "ok: the message server takes tls and tls_ca"

echo "== orvanta-admin"
failures_before=$failures
# With the connection made, it asks for the acting administrator's password, which standard input lacks.
settings "$work/admin.edb" "tls=1\ntls_ca=$certificates/ca.pem\n"
output=$("$build_dir/bin/orvanta-admin" --settings "$work/admin.edb" --as 1001 sessions </dev/null 2>&1) || true
grep -q "没有读到管理员的密码" <<<"$output" || fail "orvanta-admin with the right CA: $output"
settings "$work/admin.edb" "tls=1\ntls_ca=$work/other/ca.pem\n"
output=$("$build_dir/bin/orvanta-admin" --settings "$work/admin.edb" --as 1001 sessions </dev/null 2>&1) || true
grep -q "无法连接数据库：no TLS connection" <<<"$output" || fail "orvanta-admin with another CA: $output"
! grep -qF -- "$password" <<<"$output" || fail "orvanta-admin's output holds the password"
[ "$failures" -ne "$failures_before" ] || echo "ok: orvanta-admin takes tls and tls_ca"

echo "== a server certificate that names another host"
mariadb_as_server_user cp "$work/other-name.pem" "$MARIADB_HOME/tls/server.pem"
mariadb_sql -e "FLUSH SSL"
probe "tls=1 with the right CA, the certificate naming db.invalid" "tls=1\ntls_ca=$certificates/ca.pem\n" refused "no TLS connection"

[ "$failures" -eq 0 ] || { echo "FAILED: $failures checks" >&2; exit 1; }
echo "PASSED"
