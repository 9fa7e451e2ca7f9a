#!/usr/bin/env bash
# Benchmarks of the message server, each printed beside its baseline from the same run:
#   login storm    C Shells at once (C = 1, 16, 64, 256), each logging in over and over (connect,
#                  TLS 1.3 handshake, 601, 602, close) as fast as the server answers, for a fixed time
#                  per C after a second of warm-up: logins per second, p50 and p99 latency from the
#                  connect to the 602, failed logins (any failure fails the run), and how busy the
#                  generator, the server, its database and the rest of the machine were. Beside it
#                  `openssl speed rsa2048` signatures per second on the server's core: every full
#                  handshake costs the server one RSA-2048 signature, so logins/s : signs/s shows what
#                  everything else costs. A generator busy near its whole core may cap the figure; the
#                  summary marks it.
#   held sessions  5,000 and 20,000 logged-in Shells held at once, each count against a freshly started
#                  server: its resident memory (all, and anonymous) before, after and per session, read
#                  once the per-connection timers have run out; beside it what the generator's own
#                  client ends cost per session (plain OpenSSL on one shared context). The server
#                  cannot hold more sessions than its open-file limit allows; it then holds fewer and
#                  says so.
#
#   bench/msgserver.sh [seconds per C] [storm clients] [held sessions]
#       defaults 8, "1 16 64 256" and "5000 20000"; an empty list skips its part, e.g.
#       bench/msgserver.sh 5 "16 256" ""
#
# The server and its database run on processor 0, the load generator on processor 1 (with fewer than
# two processors nothing is pinned and the figures say little). Other programs busy meanwhile show in
# the "others" column: re-run on a quiet machine. Needs a built tree (ORVANTA_BUILD_DIR, default
# build/); starts its own private MariaDB and server, with the server's caps on connections without a
# login raised above the storm's largest C. The server inherits the environment, so that e.g.
# QT_NO_GLIB=1 bench/msgserver.sh measures it on Qt's own event dispatcher.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/lib/mariadb.sh
source "$root/scripts/lib/mariadb.sh"
# shellcheck source=../scripts/lib/msgserver.sh
source "$root/scripts/lib/msgserver.sh"
# shellcheck source=support/bench.sh
source "$root/bench/support/bench.sh"

build_dir=${ORVANTA_BUILD_DIR:-$root/build}
seconds=${1:-8}
read -r -a storm_clients <<<"${2-1 16 64 256}"
read -r -a held_sessions <<<"${3-5000 20000}"
warmup_seconds=1
# Held sessions are measured once the server's handshake and login time limits (10 s each by default)
# have run out, so that no per-connection timer is counted.
settle_seconds=11
bench_build="$build_dir/bench"

most_clients=1
for c in "${storm_clients[@]}"; do if ((c > most_clients)); then most_clients=$c; fi; done
# Every login of the storm takes an account of its own (a Shell that ends its connection has used its
# session token up): enough for ORVANTA_BENCH_LOGINS_PER_SECOND (default 5,000) during a run.
storm_accounts=$(((seconds + warmup_seconds + 1) * ${ORVANTA_BENCH_LOGINS_PER_SECOND:-5000}))
accounts=$storm_accounts
# Held sessions take b1..b<n>, and a warm-up the 8 accounts after them.
for n in "${held_sessions[@]}"; do if ((n + 8 > accounts)); then accounts=$((n + 8)); fi; done

bench_compile "$root" "$build_dir" msgserver "$bench_build"
bench_program="$bench_build/msgserver_bench"

# Every held session is one descriptor in the server and one in a client.
ulimit -n "$(ulimit -Hn)"

server_core=() generator_core=()
if [ "$(nproc)" -ge 2 ]; then
  server_core=(taskset -c 0)
  generator_core=(taskset -c 1)
else
  echo "note: fewer than two processors: the generator shares the server's processor" >&2
fi
pin_to_server_core() {
  if [ ${#server_core[@]} -gt 0 ]; then taskset -a -p -c 0 "$1" >/dev/null; fi
}

# A storm's C connections come from one address, all without a login for a moment.
caps=$((4 * most_clients > 1024 ? 4 * most_clients : 1024))
export MSGSERVER_EXTRA_SETTINGS="[clients]
unauthenticated_per_address=$caps
unauthenticated_total=$caps"

trap 'msgserver_stop; mariadb_stop' EXIT
trap 'exit 130' INT TERM
mariadb_start "$bench_build/mariadb"
# shellcheck disable=SC2154  # mariadb_pid is set by mariadb_start
pin_to_server_core "$mariadb_pid"
mariadb_create_user orvanta_bench
mariadb_load_schema "$root"
mariadb_create_system_users "$root"
mariadb_sql qevk_oa <<SQL
INSERT INTO gly (\`管理员\`) SELECT CONCAT('b', seq) FROM seq_1_to_$accounts;
SQL
# The session tokens of b1..b<n>, again for those a run used up.
issue_tokens() {
  mariadb_sql qevk_oa <<SQL
INSERT IGNORE INTO login_sessions (account, token_hash)
  SELECT CONCAT('b', seq), SHA2(CONCAT('bench-token-', seq), 256) FROM seq_1_to_$1;
SQL
}
issue_tokens "$accounts"

start_server() {
  msgserver_start "$build_dir" qevk_oa "$bench_build/msgserver"
  # shellcheck disable=SC2154  # msgserver_pid is set by msgserver_start
  pin_to_server_core "$msgserver_pid"
}
server_log="$bench_build/msgserver/msgserver.log"
# Lines of the server's log that a clean storm never writes: a second login of an account on line,
# connections dropped.
log_anomalies() { grep -c -e ' logged in again from ' -e 'dropping connection ' "$server_log" || true; }

echo "== machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"

storm_lines=()
signs=""
if [ ${#storm_clients[@]} -gt 0 ]; then
  signs=$("${server_core[@]}" openssl speed -seconds 3 rsa2048 2>/dev/null | awk '/^rsa 2048 bits/ { print $6 }')
  echo "== openssl speed rsa2048 on the server's processor: $signs signs/s"
  start_server
  for c in "${storm_clients[@]}"; do
    echo "== login storm: $c clients, ${seconds} s"
    issue_tokens "$storm_accounts"
    anomalies_before=$(log_anomalies)
    if ! line=$("${generator_core[@]}" "$bench_program" storm "$MSGSERVER_PORT" "$c" "$warmup_seconds" \
      "$seconds" "$storm_accounts" "$msgserver_pid" "$mariadb_pid"); then
      echo "$line"
      echo "the login storm with $c clients failed" >&2
      exit 1
    fi
    echo "$line"
    anomalies=$(($(log_anomalies) - anomalies_before))
    if [ "$anomalies" -ne 0 ]; then
      echo "the server logged $anomalies second logins or dropped connections; see $server_log" >&2
      exit 1
    fi
    storm_lines+=("$line")
  done
  msgserver_stop
fi

hold_lines=()
for n in "${held_sessions[@]}"; do
  echo "== held sessions: $n"
  issue_tokens "$((n + 8))"
  start_server
  if ! line=$("${generator_core[@]}" "$bench_program" hold "$MSGSERVER_PORT" "$n" "$msgserver_pid" \
    "$settle_seconds"); then
    echo "$line"
    echo "holding $n sessions failed" >&2
    exit 1
  fi
  echo "$line"
  hold_lines+=("$(grep '^hold ' <<<"$line")")
  msgserver_stop
done

# The value after a key on a result line.
field() { awk -v key="$2" '{ for (i = 1; i < NF; i++) if ($i == key) { print $(i + 1); exit } }' <<<"$1"; }

echo
echo "== summary (load average now $(cut -d' ' -f1-3 /proc/loadavg))"
if [ ${#storm_lines[@]} -gt 0 ]; then
  echo "login storm; openssl rsa2048 on the server's processor: $signs signs/s; processors busy (s/s) in the window"
  printf '%8s %10s %8s %8s %7s %12s %10s %10s %9s %9s %9s\n' clients logins/s p50_ms p99_ms failed \
    "logins:signs" generator server database others capped?
  for line in "${storm_lines[@]}"; do
    rate=$(field "$line" logins_per_second)
    generator=$(field "$line" generator_cpu)
    printf '%8s %10s %8s %8s %7s %12s %10s %10s %9s %9s %9s\n' "$(field "$line" clients)" "$rate" \
      "$(field "$line" p50_ms)" "$(field "$line" p99_ms)" "$(field "$line" failed)" \
      "$(awk -v l="$rate" -v s="$signs" 'BEGIN { printf "%.3f", (s > 0 ? l / s : 0) }')" "$generator" \
      "$(field "$line" server_cpu)" "$(field "$line" database_cpu)" "$(field "$line" other_cpu)" \
      "$(awk -v g="$generator" 'BEGIN { print g >= 0.9 ? "generator" : "no" }')"
  done
  echo "tls: ${storm_lines[0]##* tls }"
fi
if [ ${#hold_lines[@]} -gt 0 ]; then
  echo "held sessions: the server's resident memory ${settle_seconds} s after the last login; the generator's"
  echo "client ends (plain OpenSSL, one shared context) for comparison"
  printf '%9s %9s %14s %13s %13s %13s %13s %15s\n' sessions requested rss_before_kib rss_after_kib bytes/session \
    anon_after_kib anon_bytes/s client_bytes/s
  for line in "${hold_lines[@]}"; do
    printf '%9s %9s %14s %13s %13s %13s %13s %15s\n' "$(field "$line" sessions)" "$(field "$line" requested)" \
      "$(field "$line" server_rss_before_kib)" "$(field "$line" server_rss_after_kib)" \
      "$(field "$line" bytes_per_session)" "$(field "$line" server_anon_after_kib)" \
      "$(field "$line" anon_bytes_per_session)" "$(field "$line" generator_bytes_per_session)"
  done
fi
