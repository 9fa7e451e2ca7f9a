#!/usr/bin/env bash
# Benchmarks of the message server, each printed beside its baseline from the same run:
#   login storm    logins per second (TLS 1.3 handshake, 601, 602, close, one after the other)
#                  against `openssl speed rsa2048` signatures per second: every handshake costs the
#                  server one RSA-2048 signature, so the ratio shows what everything else costs
#   held sessions  5,000 logged-in clients held at once: the server's resident memory per session
#
#   bench/msgserver.sh [logins] [held clients]     (defaults 500 and 5000)
#
# Needs a built tree (ORVANTA_BUILD_DIR, default build/); starts its own private MariaDB and server.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/lib/mariadb.sh
source "$root/scripts/lib/mariadb.sh"
# shellcheck source=../scripts/lib/msgserver.sh
source "$root/scripts/lib/msgserver.sh"

build_dir=${ORVANTA_BUILD_DIR:-$root/build}
logins=${1:-500}
held=${2:-5000}
accounts=$((held > logins ? held : logins))
bench_build="$build_dir/bench"

cmake -S "$root/bench/msgserver" -B "$bench_build" -G Ninja -DORVANTA_BUILD_DIR="$build_dir" >/dev/null
cmake --build "$bench_build" >/dev/null

# Every held session is one descriptor in the server and one in the client.
ulimit -n "$(ulimit -Hn)"

trap 'msgserver_stop; mariadb_stop' EXIT
trap 'exit 130' INT TERM
mariadb_start "$bench_build/mariadb"
mariadb_create_user orvanta_bench
mariadb_load "$root/database/schema.sql"
mariadb_sql qevk_oa <<SQL
INSERT INTO gly (\`管理员\`) SELECT CONCAT('b', seq) FROM seq_1_to_$accounts;
INSERT INTO login_sessions (account, token_hash)
  SELECT CONCAT('b', seq), SHA2(CONCAT('bench-token-', seq), 256) FROM seq_1_to_$accounts;
SQL
msgserver_start "$build_dir" qevk_oa "$bench_build/msgserver"

echo "== login storm: $logins logins"
storm=$("$bench_build/msgserver_bench" storm "$MSGSERVER_PORT" "$logins" "$accounts")
echo "$storm"
signs=$(openssl speed -seconds 3 rsa2048 2>/dev/null | awk '/^rsa 2048 bits/ { print $6 }')
logins_per_second=$(awk '/^logins_per_second/ { print $2 }' <<<"$storm")
echo "openssl rsa2048 sign/s $signs"
awk -v l="$logins_per_second" -v s="$signs" 'BEGIN { printf "ratio logins/s : rsa2048 sign/s = %.3f\n", l / s }'

echo "== held sessions: $held clients"
# shellcheck disable=SC2154  # msgserver_pid is set by msgserver_start
"$bench_build/msgserver_bench" hold "$MSGSERVER_PORT" "$held" "$msgserver_pid"
