#!/usr/bin/env bash
# The files of a program directory its user may not write to (an installed one, owned by root): run
# as another user, the probe writes that employee's setting and log in his own directories (owner
# only), reads the site's settings from the program directory below his own, and leaves the program
# directory as it was; run by the directory's owner, everything stays in the program directory.
#
#   user_files.sh <user_files_probe>      (as root, with setpriv; otherwise skipped)
set -euo pipefail

probe=$1
[ "$(id -u)" = 0 ] || { echo "SKIPPED: needs root to run the probe as another user"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIPPED: setpriv is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
program="$work/program"
home="$work/home"
mkdir -p "$program" "$home"
cp "$probe" "$program/"
printf '[odbc]\r\nserver=msg.example.office\r\n[login]\r\nlast_employee=1001\r\n' >"$program/sys_qe.ini"
printf '[skin]\r\n' >"$program/css.ini"
chown -R 65534:65534 "$home"
before=$(ls -l "$program"; cat "$program/sys_qe.ini")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
field() { sed -n "s/^$1=//p" <<<"$2"; }

# Another user, the program directory read-only to him.
out=$(cd "$home" && env -i HOME="$home" PATH="$PATH" setpriv --reuid=65534 --regid=65534 --clear-groups \
  "$program/user_files_probe")
[ "$(field written "$out")" = yes ] || fail "the employee's files were not written: $out"
[ "$(field settings "$out")" = "$home/.config/orvanta/sys_qe.ini" ] || fail "settings went to $(field settings "$out")"
[ "$(field log "$out")" = "$home/.local/state/orvanta/trace.log" ] || fail "the log went to $(field log "$out")"
[ "$(stat -c %a "$home/.config/orvanta")" = 700 ] || fail "his settings directory is not his alone"
[ "$(stat -c %a "$home/.local/state/orvanta")" = 700 ] || fail "his log directory is not his alone"
# A machine with the Shell installed has the site's own address in /etc/orvanta, read before the program
# directory's.
if [ ! -e /etc/orvanta/sys_qe.ini ]; then
  [ "$(field server "$out")" = msg.example.office ] || fail "the program directory's server address was not read"
fi
[ "$(field last_employee "$out")" = 1030 ] || fail "his own remembered number was not read first"
[ "$(field skin "$out")" = "$program/css.ini" ] || fail "without his own skin file the site's is not read"
[ "$(field database "$out")" = "$program/sys_set.edb" ] || fail "database settings: $(field database "$out")"
[ "$(ls -l "$program"; cat "$program/sys_qe.ini")" = "$before" ] || fail "the program directory changed"

# XDG_CONFIG_HOME and XDG_STATE_HOME move them.
out=$(cd "$home" && env -i HOME="$home" XDG_CONFIG_HOME="$home/cfg" XDG_STATE_HOME="$home/state" PATH="$PATH" \
  setpriv --reuid=65534 --regid=65534 --clear-groups "$program/user_files_probe")
[ "$(field settings "$out")" = "$home/cfg/orvanta/sys_qe.ini" ] || fail "XDG_CONFIG_HOME: $(field settings "$out")"
[ "$(field log "$out")" = "$home/state/orvanta/trace.log" ] || fail "XDG_STATE_HOME: $(field log "$out")"

# The owner of the program directory: everything in it, as in a build tree.
out=$(env -i HOME="$home" PATH="$PATH" "$program/user_files_probe")
[ "$(field settings "$out")" = "$program/sys_qe.ini" ] || fail "the owner's settings went to $(field settings "$out")"
[ "$(field last_employee "$out")" = 1030 ] || fail "the owner's remembered number was not written in the program directory"
[ -f "$program/trace.log" ] || fail "the owner's log is not in the program directory"
echo "user files: ok"
