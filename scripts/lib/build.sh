# shellcheck shell=bash
# Installs what is missing, then configures and builds the project (incrementally) in a build tree.

# orvanta_build <source directory> <build directory> [extra cmake arguments...]
orvanta_build() {
  local source=$1 build=$2
  shift 2
  bash "$source/scripts/setup"
  cmake -S "$source" -B "$build" -G Ninja "$@"
  cmake --build "$build" -j2
}
