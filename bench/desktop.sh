#!/usr/bin/env bash
# Benchmarks of the desktop inside one process (a refresh tick with 5, 20 and 80 module panels, the panel
# layout with 10 to 1,000 panels, the online list with 10 to 2,000 employees), each beside a baseline
# measured in the same run; see bench/desktop/desktop_bench.cpp.
#
#   bench/desktop.sh      (needs a built tree: ORVANTA_BUILD_DIR, default build/)
#
# Starts its own private MariaDB with the demo data plus 80 module panel rows and 2,000 staff records.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/lib/mariadb.sh
source "$root/scripts/lib/mariadb.sh"
# shellcheck source=support/bench.sh
source "$root/bench/support/bench.sh"

build_dir=${ORVANTA_BUILD_DIR:-$root/build}
bench_build="$build_dir/bench-desktop"
bench_compile "$root" "$build_dir" desktop "$bench_build"

trap 'mariadb_stop' EXIT
trap 'exit 130' INT TERM
bench_demo_database "$root" "$bench_build/mariadb"
mariadb_sql qevk_oa <<'SQL'
SET GLOBAL log_output = 'FILE';
INSERT INTO sys_menu (id, `上级`, `名称`, `状态图片`, `编号`, `工作路径`, `对应文件`, `最新执行接口`, `最新刷新接口`, `排序`)
  SELECT 5000 + seq, 1, CONCAT('最新', seq), 38, CAST(5000 + seq AS CHAR), '',
         ELT(1 + seq % 3, 'dll_房源.dll', 'dll_客户.dll', 'dll_公告.dll'),
         ELT(1 + seq % 3, '外部接口_房源_打开', '外部接口_客户_打开', '外部接口_公告_打开'),
         ELT(1 + seq % 3, '外部接口_房源_最新', '外部接口_客户_最新', '外部接口_公告_最新'), 100 + seq
  FROM seq_1_to_80;
INSERT INTO personnel_file (`员工编号`, `姓名`) SELECT CONCAT('B', seq), CONCAT('员工', seq) FROM seq_1_to_2000;
UPDATE xtsz SET `使用服务器` = '0';
SQL

# ORVANTA_BENCH_PREFIX runs the program under a profiler, e.g. "valgrind --tool=callgrind".
ORVANTA_DB_SOCKET=$MARIADB_SOCKET ORVANTA_DB_PORT=$MARIADB_PORT ORVANTA_DB_USER=$MARIADB_USER \
  ORVANTA_DB_PASSWORD=$MARIADB_PASSWORD QT_QPA_PLATFORM=offscreen \
  ${ORVANTA_BENCH_PREFIX:-} "$bench_build/desktop_bench" "$build_dir/bin" qevk_oa "$MARIADB_HOME/general.log"
