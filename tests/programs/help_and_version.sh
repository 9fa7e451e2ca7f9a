#!/usr/bin/env bash
# Every program of the build answers --help with its usage and --version with the project's version,
# on standard output with exit status 0, without a display. A usage error of the programs that take
# arguments (the Shell reads no other) still goes to standard error with a non-zero status.
#
#   help_and_version.sh <build directory> <source directory> <version>
set -euo pipefail

build=$1 source=$2 version=$3
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# name and program, one pair a line
programs="orvanta $build/bin/orvanta
orvanta-msgserver $build/bin/orvanta-msgserver
orvanta-admin $build/bin/orvanta-admin
orvanta-database $source/database/orvanta-database
create-users $source/database/create-users"

while read -r name program; do
  for option in --help --version; do
    if ! output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" </dev/null 2>/dev/null); then
      fail "$name $option exits non-zero"
      continue
    fi
    case $option in
      --help) grep -q "$name" <<<"$output" || fail "$name --help says: $output" ;;
      --version) [ "$output" = "$name $version" ] || fail "$name --version says '$output', not '$name $version'" ;;
    esac
  done
  [ "$name" != orvanta ] || continue
  if out=$("$program" --no-such-option </dev/null 2>/dev/null); then
    fail "$name accepts --no-such-option"
  fi
  [ -z "$out" ] || fail "$name prints its usage error on standard output: $out"
done <<<"$programs"

[ "$failures" -eq 0 ] || exit 1
echo "help and version: ok"
