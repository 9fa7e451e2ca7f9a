# shellcheck shell=bash
# What the benchmark scripts share. Source scripts/lib/mariadb.sh first.

# bench_compile <source root> <build directory> <benchmark> <binary directory>: configures and builds
# bench/<benchmark> against the project's built tree.
bench_compile() {
  cmake -S "$1/bench/$3" -B "$4" -G Ninja -DORVANTA_BUILD_DIR="$2" >/dev/null
  cmake --build "$4" >/dev/null
}

# bench_demo_database <source root> <directory>: a private MariaDB in the directory with the demo office,
# its administrative account orvanta_bench (the caller stops it with mariadb_stop).
bench_demo_database() {
  mariadb_start "$2"
  mariadb_create_user orvanta_bench
  mariadb_load_demo_office "$1"
}
