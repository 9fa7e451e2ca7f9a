#!/usr/bin/env bash
# scripts/folder_graph on a small source tree: the edges it prints, and --check passing a one-way tree
# and failing once a cycle is planted.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

mkdir -p "$work/src/app" "$work/src/menu" "$work/src/platform/text"
printf '#include "menu/tree.h"\n#include "platform/text/gbk.h"\n#include <QString>\n' >"$work/src/app/main.cpp"
printf '#pragma once\n#include "platform/text/gbk.h"\n#include "menu/other.h"\n' >"$work/src/menu/tree.h"
printf '#pragma once\n' >"$work/src/platform/text/gbk.h"

graph=$("$source_dir/scripts/folder_graph" --check --src "$work/src") || fail "a one-way tree failed the check: $graph"
expected=$'app -> menu (1)\napp -> platform (1)\nmenu -> platform (1)\nno include cycle between folders'
[ "$graph" = "$expected" ] || fail "unexpected graph:"$'\n'"$graph"

# The planted cycle: menu reaches back into app.
printf '#include "app/main_window.h"\n' >"$work/src/menu/tree.cpp"
if graph=$("$source_dir/scripts/folder_graph" --check --src "$work/src"); then
  fail "a planted cycle passed the check: $graph"
fi
grep -qx 'folders on an include cycle: app menu' <<<"$graph" || fail "the cycle was not named:"$'\n'"$graph"
# Without --check the graph is printed and the command succeeds.
"$source_dir/scripts/folder_graph" --src "$work/src" >/dev/null || fail "the report alone failed"
echo "PASSED"
