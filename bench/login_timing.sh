#!/usr/bin/env bash
# How long a refused login takes for an existing account with a wrong password and for an account that
# does not exist: the two must not tell an attacker apart. Each trial is one whole login the way
# orvanta-admin makes it (hash parameters, the Argon2id hash on the client, the comparison and the
# wait of the first failure in the database), with the failure counts cleared before each.
# Goal: the medians differ by less than 10 %.
#
#   bench/login_timing.sh [trials]      (needs a built tree: ORVANTA_BUILD_DIR, default build/)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/lib/mariadb.sh
source "$root/scripts/lib/mariadb.sh"
build_dir=${ORVANTA_BUILD_DIR:-$root/build}
trials=${1:-15}
admin=$build_dir/bin/orvanta-admin
[ -x "$admin" ] || { echo "$admin is missing; build the project first" >&2; exit 1; }

work="$build_dir/bench-login"
trap 'mariadb_stop' EXIT
trap 'exit 130' INT TERM
mariadb_start "$work/mariadb"
mariadb_load_demo_office "$root"
settings="$work/sys_set.edb"
(umask 077; printf '[database]\r\nsocket=%s\r\nuser=%s\r\npassword=%s\r\n' "$MARIADB_SOCKET" "$MARIADB_APP_USER" \
  "$MARIADB_APP_PASSWORD" >"$settings")

# one_login <account>: milliseconds of one refused login.
one_login() {
  mariadb_sql qevk_oa -e 'DELETE FROM login_failures'
  local start end
  start=$(date +%s%N)
  echo 'not-the-password' | "$admin" --settings "$settings" --as "$1" sessions >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

existing=() unknown=()
for _ in $(seq 1 "$trials"); do
  existing+=("$(one_login 1008)")
  unknown+=("$(one_login 9990)")
done
existing_median=$(printf '%s\n' "${existing[@]}" | median)
unknown_median=$(printf '%s\n' "${unknown[@]}" | median)
printf '%-32s %10s\n' "refused login ($trials trials)" "median ms"
printf '%-32s %10s\n' "existing account, wrong password" "$existing_median"
printf '%-32s %10s\n' "unknown account" "$unknown_median"
awk -v a="$existing_median" -v b="$unknown_median" \
  'BEGIN { d = (a > b ? a - b : b - a) / (a > b ? a : b) * 100; printf "difference: %.1f %% (goal: under 10 %%)\n", d }'
