#!/usr/bin/env bash
# The load a fleet of Shells puts on one shared database: the statements one refresh tick of the desktop
# sends with 100, 1,000 and 10,000 employees on line (counted by the server), the database's capacity for
# that mix of statements (replayed from 1 to 16 connections at once), and N Shells refreshing every
# xtsz.主界面刷新时间 set against it; see bench/fleet/fleet_bench.cpp.
#
#   bench/fleet.sh      (needs a built tree: ORVANTA_BUILD_DIR, default build/)
#
# Starts its own private MariaDB with the demo data plus 10,000 employees with staff records and
# accounts, of whom each measurement puts N on line.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/lib/mariadb.sh
source "$root/scripts/lib/mariadb.sh"
# shellcheck source=support/bench.sh
source "$root/bench/support/bench.sh"

build_dir=${ORVANTA_BUILD_DIR:-$root/build}
bench_build="$build_dir/bench-fleet"
bench_compile "$root" "$build_dir" fleet "$bench_build/build"

trap 'mariadb_stop' EXIT
trap 'exit 130' INT TERM
bench_demo_database "$root" "$bench_build/mariadb"
mariadb_sql qevk_oa <<'SQL'
SET GLOBAL log_output = 'FILE';
INSERT INTO personnel_file (`员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`, `入职日期`)
  SELECT CONCAT('F', LPAD(seq, 5, '0')), CONCAT('职员', seq), ELT(1 + seq % 2, '男', '女'),
         ELT(1 + seq % 4, '销售一部', '销售二部', '租赁部', '客户服务部'), '置业顾问',
         CONCAT('139', LPAD(seq, 8, '0')), '2020-01-01'
  FROM seq_1_to_10000;
INSERT INTO gly (`管理员`, `个性设置_在线时长`, `锁定用户`)
  SELECT CONCAT('F', LPAD(seq, 5, '0')), seq * 60000, '0' FROM seq_1_to_10000;
UPDATE xtsz SET `使用服务器` = '0';
SQL

ORVANTA_DB_SOCKET=$MARIADB_SOCKET ORVANTA_DB_PORT=$MARIADB_PORT ORVANTA_DB_USER=$MARIADB_USER \
  ORVANTA_DB_PASSWORD=$MARIADB_PASSWORD QT_QPA_PLATFORM=offscreen \
  "$bench_build/build/fleet_bench" "$build_dir/bin" qevk_oa "$MARIADB_HOME/general.log"
