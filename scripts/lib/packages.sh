# shellcheck shell=bash
# The Debian packages of a built tree (packaging/CMakeLists.txt describes them), made with CPack, and
# their check with lintian.

packages_log() { printf 'packages: %s\n' "$*" >&2; }

# packages_make <build directory> <output directory>: orvanta-common, orvanta-shell, orvanta-msgserver
# and orvanta-database into the output directory, from the tree as it is built.
packages_make() {
  local build=$1 output=$2
  command -v dpkg-shlibdeps >/dev/null || { packages_log "dpkg-shlibdeps is missing (package dpkg-dev)"; return 1; }
  mkdir -p "$output"
  rm -f "$output"/orvanta-*.deb
  if ! cpack --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1; then
    packages_log "cpack failed; last lines of $output/cpack.log:"
    tail -n 20 "$output/cpack.log" >&2
    return 1
  fi
  # CPack's staging trees are of no use once the packages are made.
  rm -rf "$output/_CPack_Packages"
  packages_log "made $(cd "$output" && echo orvanta-*.deb)"
}

# packages_lint <package files...>: lintian's errors and warnings fail; its notes are shown.
packages_lint() {
  command -v lintian >/dev/null || { packages_log "lintian is not installed: the packages are not checked"; return 0; }
  # As root lintian says it should not be; that line is no finding.
  lintian --display-info --fail-on error,warning "$@" 2>&1 | grep -v '^running with root privileges' >&2
  local status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] || { packages_log "lintian found errors or warnings"; return 1; }
  packages_log "lintian: no errors, no warnings"
}
