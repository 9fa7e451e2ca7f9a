#!/usr/bin/env bash
# The packages as an office's administrator meets them, following the README's "Installing from the
# packages". Made from the build and checked with lintian (the message server's and the database's pull
# in no Qt GUI, X or Mesa library), they are installed with dpkg, and every installed program answers
# --help and --version. On a MariaDB server of the office's own (root through its socket), the installed
# orvanta-database creates the database without the demo, orvanta-create-users the two login accounts,
# and orvanta-admin bootstraps the first administrator with his personnel record and adds a second
# employee; the demo office is created beside it. The installed message server starts as its systemd
# unit says (through systemd when it runs, else the unit's command line as the unit's user); two users
# of the machine in the group orvanta-staff start the installed Shell under Xvfb and log in as the
# administrator and the employee with the site's database settings (/etc/orvanta/sys_set.edb, installed
# as the README says), reach a desktop with the menu and its Chinese texts, and keep their own skin and
# remembered number while the program directory stays as installed; a user outside the group is told
# that he may not read the settings. Without systemd the message server then runs through its init
# script. The packages are purged, which stops it, and nothing of them is left. Last the message server
# is installed once more over a key the administrator gave, which it keeps and publishes.
#
#   install.sh <build directory> <source directory> <results directory>
#
# Needs root, dpkg, Xvfb, xdotool and MariaDB's server; exits 77 (skipped) without them, or when Orvanta
# packages are on this machine already (the check would replace them).
set -euo pipefail

build=$1 source=$2 results=$3
screenshot_tool=$build/tools/orvanta-screenshot

# shellcheck source=../../scripts/lib/xsession.sh
source "$source/scripts/lib/xsession.sh"
# shellcheck source=../../scripts/lib/packages.sh
source "$source/scripts/lib/packages.sh"
# shellcheck source=../../scripts/lib/mariadb.sh
source "$source/scripts/lib/mariadb.sh"
# shellcheck source=../e2e/shell_session.sh
source "$source/tests/e2e/shell_session.sh"

packages=(orvanta-common orvanta-shell orvanta-msgserver orvanta-database)
staff_group=orvanta-staff
employees=(orvanta-check-a orvanta-check-b)
outsider=orvanta-check-c
service_user=orvanta-msgserver
demo_database=orvanta_demo_office

[ "$(id -u)" = 0 ] || skip "installing packages needs root"
command -v dpkg >/dev/null 2>&1 || skip "dpkg is missing: the packages cannot be installed here"
for package in "${packages[@]}"; do
  if [ -n "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -v 'not-installed' || true)" ]; then
    skip "$package is on this machine already; the check would replace it"
  fi
done
command -v mariadb-install-db >/dev/null 2>&1 || skip "MariaDB's server is not installed"
session_begin
homes=$(mktemp -d /tmp/orvanta-package-homes.XXXXXX)
chmod 755 "$homes"
server_pid=""
policy=/usr/sbin/policy-rc.d
policy_kept=""

cleanup() {
  local user group
  if [ -n "$server_pid" ]; then kill -TERM "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  if [ -d /run/systemd/system ]; then systemctl stop orvanta-msgserver >/dev/null 2>&1 || true; fi
  for user in "${employees[@]}" "$outsider"; do pkill -TERM -u "$user" 2>/dev/null || true; done
  dpkg --purge "${packages[@]}" >>"$results/dpkg.log" 2>&1 || true
  for user in "${employees[@]}" "$outsider" "$service_user"; do
    if getent passwd "$user" >/dev/null; then userdel "$user" 2>/dev/null || true; fi
  done
  if [ -n "$policy_kept" ]; then mv -f "$policy_kept" "$policy"; fi
  for group in "$staff_group" "$service_user"; do
    if getent group "$group" >/dev/null; then groupdel "$group" 2>/dev/null || true; fi
  done
  rm -f /etc/orvanta/sys_set.edb
  rmdir /etc/orvanta 2>/dev/null || true
  mariadb_stop
  rm -rf "$homes"
  session_cleanup
}
trap cleanup EXIT
trap 'echo "FAILED: unexpected error at line $LINENO" >&2' ERR

[ -x "$screenshot_tool" ] || fail "$screenshot_tool is missing; build the project first"
xsession_start "$session_work/x" 1280x1024

step "packages made from the build and checked with lintian"
packages_make "$build" "$results/packages" || fail "the packages could not be made"
debs=()
for package in "${packages[@]}"; do
  deb=$(ls "$results/packages/${package}_"*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || fail "no package $package"
  debs+=("$deb")
done
packages_lint "${debs[@]}" || fail "lintian found errors or warnings"
# The Shell's package declares what its programs link, found from the programs themselves.
dpkg-deb -f "${debs[1]}" Depends | grep -q 'libqt6widgets6' || fail "orvanta-shell does not depend on Qt Widgets"
version=$(dpkg-deb -f "${debs[0]}" Version)

# pulled_in <package file>: the Debian packages it and orvanta-common depend on, recursively.
pulled_in() {
  local direct
  direct=$( (dpkg-deb -f "$1" Depends; dpkg-deb -f "${debs[0]}" Depends) | tr ',|' '\n' |
    sed -e 's/(.*)//' -e 's/ //g' | grep -v '^orvanta-' | sort -u)
  # shellcheck disable=SC2086
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances $direct | sed -n 's/^ *|\{0,1\}\(Pre\)\{0,1\}Depends: <\{0,1\}\([^ >]*\).*/\2/p' | sort -u
}
gui_packages='^(libqt6gui6|libqt6widgets6|libx11-6|libxcb1|libgl1|libegl1|libopengl0|libglx-mesa0|libgl1-mesa-dri|libegl-mesa0|mesa-.*)$'
for deb in "${debs[2]}" "${debs[3]}"; do
  pulled=$(pulled_in "$deb")
  grep -qx libqt6core6 <<<"$pulled" || fail "apt-cache did not follow the dependencies of $(basename "$deb")"
  gui=$(grep -E "$gui_packages" <<<"$pulled" || true)
  [ -z "$gui" ] || fail "$(basename "$deb") pulls in $(tr '\n' ' ' <<<"$gui")"
done

step "installed with dpkg"
dpkg -i "${debs[@]}" >"$results/dpkg.log" 2>&1 || { tail -n 20 "$results/dpkg.log" >&2; fail "dpkg could not install the packages"; }
for file in /usr/lib/orvanta/orvanta /usr/lib/orvanta/liborvanta-platform.so /usr/lib/orvanta/liborvanta-platform-gui.so \
  /usr/lib/orvanta/连接数据库.dll /usr/lib/orvanta/dll_房源.dll /usr/lib/orvanta/style /usr/share/applications/orvanta.desktop \
  /usr/share/icons/hicolor/48x48/apps/orvanta.png /lib/systemd/system/orvanta-msgserver.service /etc/init.d/orvanta-msgserver \
  /usr/share/orvanta-database/upgrades/001-change-tracking.sql /usr/share/man/man8/orvanta-create-users.8.gz; do
  [ -e "$file" ] || fail "$file was not installed"
done
[ "$(readlink -f /usr/bin/orvanta)" = /usr/lib/orvanta/orvanta ] || fail "/usr/bin/orvanta does not start the Shell"
getent passwd "$service_user" >/dev/null || fail "the message server's system user was not made"
wanted=/etc/systemd/system/multi-user.target.wants/orvanta-msgserver.service
if command -v deb-systemd-helper >/dev/null; then
  [ -L "$wanted" ] || fail "the message server's unit was not enabled"
fi
[ "$(stat -c '%U %G %a' /etc/orvanta/msgserver.ini)" = "root $service_user 640" ] || fail "msgserver.ini is $(stat -c '%U %G %a' /etc/orvanta/msgserver.ini)"
[ "$(stat -c '%U %a' /etc/orvanta/msgserver/server.key)" = "$service_user 600" ] || fail "the private key is not the service's alone"
[ "$(stat -c '%U %a' /etc/orvanta/server.pub)" = "root 644" ] || fail "the published public key is $(stat -c '%U %a' /etc/orvanta/server.pub)"
[ "$(openssl x509 -in /etc/orvanta/msgserver/server.crt -pubkey -noout)" = "$(cat /etc/orvanta/server.pub)" ] ||
  fail "server.pub is not the key of the server's certificate"
group_id=$(getent group "$staff_group" | cut -d: -f3)
[ -n "$group_id" ] || fail "the group $staff_group was not made"
[ "$group_id" -lt 1000 ] || fail "$staff_group is no system group (id $group_id)"
zgrep -q 'bind-address' /usr/share/doc/orvanta-database/administration.md.gz ||
  fail "the administrator's guide is not installed"
# Neither the message server nor the database's programs load Qt GUI, X or Mesa.
for program in /usr/lib/orvanta/orvanta-msgserver /usr/lib/orvanta/orvanta-admin; do
  if ldd "$program" | grep -E 'libQt6(Gui|Widgets)|libX11|libxcb|libGL|libEGL'; then fail "$program loads GUI libraries"; fi
done

step "every installed program answers --help and --version, without a display"
for program in orvanta orvanta-msgserver orvanta-admin orvanta-database orvanta-create-users; do
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help </dev/null 2>"$results/help.err") ||
    fail "$program --help failed: $(cat "$results/help.err")"
  grep -q "$program" <<<"$help" || fail "$program --help says: $help"
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version </dev/null 2>"$results/help.err") ||
    fail "$program --version failed: $(cat "$results/help.err")"
  [ "$answer" = "$program $version" ] || fail "$program --version says '$answer', not '$program $version'"
done

step "the database server: the database, its login accounts and the first administrator, as the README says"
# The office's own MariaDB, whose root is OS root through the socket, as on a Debian database server.
mariadb_start "$session_work/office-database" --tcp >"$results/mariadb.log" 2>&1 ||
  { cat "$results/mariadb.log" >&2; fail "the office's database server did not start"; }
as_root=(--user=root --socket="$MARIADB_SOCKET")
application_password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
server_password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
administrator_password=Chef-$(head -c 9 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
employee_password=Kollege-$(head -c 9 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
{
  orvanta-database create "${as_root[@]}" &&
    ORVANTA_APPLICATION_PASSWORD=$application_password ORVANTA_MESSAGE_SERVER_PASSWORD=$server_password \
      orvanta-create-users -- "${as_root[@]}" &&
    # Enter at the database password (root by the socket), his record, his new password twice.
    printf '\n王建国\n男\n总经理办公室\n%s\n%s\n' "$administrator_password" "$administrator_password" |
    orvanta-admin --socket "$MARIADB_SOCKET" --user root bootstrap 1001
} >"$results/database.log" 2>&1 || { tail -n 20 "$results/database.log" >&2; fail "the README's database steps failed"; }
office_sql() { mariadb_sql --batch --skip-column-names qevk_oa "$@"; }
[ "$(office_sql -e 'SELECT COUNT(*) FROM personnel_file')" = 1 ] || fail "the new office has other people than its administrator"
[ "$(office_sql -e "SELECT CONCAT(\`姓名\`, '/', \`部门\`) FROM personnel_file")" = 王建国/总经理办公室 ] ||
  fail "bootstrap did not make the administrator's record"
if orvanta-database version --database no_such_database "${as_root[@]}" >/dev/null 2>&1; then
  fail "orvanta-database version succeeded on a missing database"
fi
# The demo office, beside it.
orvanta-database create --database "$demo_database" --demo "${as_root[@]}" >>"$results/database.log" 2>&1 ||
  fail "orvanta-database could not create the demo office"
[ "$(mariadb_sql --batch --skip-column-names -e "SELECT COUNT(*) FROM $demo_database.personnel_file")" = 30 ] ||
  fail "the demo office has not its 30 employees"
orvanta-database upgrade --database "$demo_database" "${as_root[@]}" 2>&1 | grep -q 'the newest' ||
  fail "the demo office is not at the newest version"

step "the installed message server, started as its unit says"
port=$(mariadb_free_port) || fail "no free port on 127.0.0.1"
# The administrator's part: where to listen and the database account, the database reached over TCP.
sed -i -e "s/^address=.*/address=127.0.0.1/" -e "s/^port=1234\$/port=$port/" \
  -e "s|^socket=.*|host=127.0.0.1\nport=$MARIADB_PORT|" -e "s/^user=.*/user=orvanta_msgserver/" \
  -e "s/^password=.*/password=$server_password/" /etc/orvanta/msgserver.ini
printf '[server]\nid=package-check\n' >>/etc/orvanta/msgserver.ini
[ "$(stat -c '%U %G %a' /etc/orvanta/msgserver.ini)" = "root $service_user 640" ] || fail "editing msgserver.ini changed its owner or mode"
unit=/lib/systemd/system/orvanta-msgserver.service
if [ -d /run/systemd/system ]; then
  systemctl start orvanta-msgserver || fail "systemctl could not start orvanta-msgserver"
else
  unit_user=$(sed -n 's/^User=//p' "$unit")
  read -r -a command_line <<<"$(sed -n 's/^ExecStart=//p' "$unit")"
  [ "$unit_user" = "$service_user" ] && [ "${#command_line[@]}" -gt 0 ] || fail "the unit names no user or command"
  setpriv --reuid="$unit_user" --regid="$unit_user" --init-groups -- "${command_line[@]}" \
    </dev/null >/dev/null 2>"$results/msgserver.log" &
  server_pid=$!
fi
listening=""
for _ in $(seq 1 40); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then listening=yes; break; fi
  sleep 0.25
done
[ -n "$listening" ] || { cat "$results/msgserver.log" >&2 2>/dev/null || true; fail "the installed message server does not listen on $port"; }

step "the site's settings: the database for the staff group, the message server for everyone"
(
  umask 077
  printf '[database]\r\nhost=127.0.0.1\r\nport=%s\r\nuser=orvanta_app\r\npassword=%s\r\ncharset=gbk\r\n' \
    "$MARIADB_PORT" "$application_password" >"$session_work/sys_set.edb"
)
# The README's command.
(cd "$session_work" && install -m 0640 -o root -g orvanta-staff sys_set.edb /etc/orvanta/sys_set.edb)
[ "$(stat -c '%U %G %a' /etc/orvanta/sys_set.edb)" = "root $staff_group 640" ] || fail "sys_set.edb is $(stat -c '%U %G %a' /etc/orvanta/sys_set.edb)"
# orvanta-admin reads the site's file unless told otherwise; options take "=" as well.
# With it the administrator takes on a second employee, as the README shows, who gets the standard
# rights and the sales role.
{
  printf '%s\n' "$administrator_password" | orvanta-admin --as=1001 sessions &&
    printf '%s\n' "$administrator_password" |
    orvanta-admin --as 1001 --name 李秀英 --sex 女 --department 销售一部 add-employee 1002 &&
    printf '%s\n%s\n%s\n' "$administrator_password" "$employee_password" "$employee_password" |
    orvanta-admin --as 1001 create-account 1002 &&
    printf '%s\n' "$administrator_password" | orvanta-admin --as 1001 grant-role 1002 sales
} >"$results/admin.log" 2>&1 || { cat "$results/admin.log" >&2; fail "orvanta-admin could not use /etc/orvanta/sys_set.edb"; }
[ "$(office_sql -e "SELECT COUNT(*) FROM menu_rights WHERE account = '1002'")" -gt 5 ] ||
  fail "the new account has not the standard rights"
sed -i -e "s/^server=.*/server=127.0.0.1/" -e "s/^serverport=.*/serverport=$port/" /etc/orvanta/sys_qe.ini
for user in "${employees[@]}"; do
  useradd --create-home --home-dir "$homes/$user" --shell /bin/sh "$user"
  adduser --quiet "$user" "$staff_group" || fail "adduser could not put $user in $staff_group"
done
useradd --create-home --home-dir "$homes/$outsider" --shell /bin/sh "$outsider"
title="^$(office_sql -e 'SELECT `主标题` FROM xtsz LIMIT 1')\$"
[ "$title" = '^办公自动化系统$' ] || fail "the new office's title is $title"

installed_before=$(find /usr/lib/orvanta -printf '%p %s %T@\n' | sort)

# start_shell <user>: the user starts /usr/bin/orvanta as from his desktop; shell_pid is the Shell's.
start_shell() {
  local user=$1 home="$homes/$1"
  (
    cd "$home"
    exec env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
      QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/runtime" \
      setpriv --reuid="$user" --regid="$user" --init-groups -- orvanta
  ) >>"$results/shell-$user.log" 2>&1 &
  shell_pid=$!
}

# run_shell <user> <employee> <password>: the user starts the Shell, logs in and reaches the desktop,
# whose layout report shows the menu bar filled with the entries that fit and the notices panel under
# its Chinese title; a screenshot shows it; the Shell is ended.
run_shell() {
  local user=$1 employee=$2 password=$3 home="$homes/$1"
  local report=$home/layout.txt
  rm -f "$report"
  start_shell "$user"
  # The login dialog puts his remembered number first, from his own sys_qe.ini.
  program_directory=$home/.config/orvanta
  log_in "$employee" "$password"
  for _ in $(seq 1 50); do
    grep -q '^panel .*title=最新公告' "$report" 2>/dev/null && break
    sleep 0.2
  done
  sleep 1
  xsession_screenshot "$screenshot_tool" "$results/installed-$user-$employee.png" || fail "no screenshot"
  cp "$report" "$results/layout-$user-$employee.txt" 2>/dev/null || fail "$employee's desktop wrote no layout report"
  # Seven or eight folders: more than the bar of the design size shows, the rest behind its overflow.
  [ "$(grep -c '^menu_bar_entry ' "$report")" -ge 4 ] && grep -q '^menu_bar .*overflow=1' "$report" ||
    fail "$employee's menu bar is not filled: $(grep '^menu_bar' "$report" | tr '\n' ' ')"
  grep -q '^panel .*title=最新公告' "$report" || fail "$employee's desktop has no notices panel"
  kill -TERM "$shell_pid" 2>/dev/null || true
  wait_for_exit "$shell_pid" 30 || fail "the Shell of $user did not end"
  wait "$shell_pid" 2>/dev/null || true
  shell_pid=""
}
remembered() { xsession_last_employee "$homes/$1/.config/orvanta"; }

for user in "${employees[@]}" "$outsider"; do
  install -d -m 700 -o "$user" -g "$user" "$homes/$user/runtime" "$homes/$user/.config" "$homes/$user/.config/orvanta"
  # His own settings ask the Shell for a report of what it placed on the desktop.
  printf '[trace]\r\nlayout_report=%s\r\n' "$homes/$user/layout.txt" >"$homes/$user/.config/orvanta/sys_qe.ini"
  chown "$user:$user" "$homes/$user/.config/orvanta/sys_qe.ini"
done
step "${employees[0]} logs in as 1001, the first administrator"
run_shell "${employees[0]}" 1001 "$administrator_password"
step "${employees[1]} logs in as 1002, the employee he added"
run_shell "${employees[1]}" 1002 "$employee_password"
step "${employees[0]} again: his own number is remembered"
run_shell "${employees[0]}" 1001 "$administrator_password"

step "$outsider, outside $staff_group, is told that he may not read the database settings"
start_shell "$outsider"
box=$(xsession_wait_window '^错误：$' 30) || fail "$outsider's Shell showed no box"
sleep 1
xsession_screenshot "$screenshot_tool" "$results/outsider.png" || fail "no screenshot"
xsession_key_to "$box" Return || fail "the box could not be answered"
wait_for_exit "$shell_pid" 30 || fail "the Shell of $outsider did not end"
code=0
wait "$shell_pid" || code=$?
shell_pid=""
[ "$code" -ne 0 ] || fail "the Shell of $outsider ended with exit code 0"
grep -q '无法读取 /etc/orvanta/sys_set.edb：权限不足，请联系管理员' "$results/shell-$outsider.log" ||
  fail "$outsider was not told why: $(cat "$results/shell-$outsider.log")"
if grep -q '连接MySql错误' "$results/shell-$outsider.log"; then fail "$outsider was asked for the database settings"; fi

for user in "${employees[@]}"; do
  for file in .config/orvanta .config/orvanta/css.ini .config/orvanta/sys_qe.ini; do
    [ -e "$homes/$user/$file" ] || fail "$user has no $file"
    [ "$(stat -c %U "$homes/$user/$file")" = "$user" ] || fail "$user's $file is not his"
  done
  [ "$(stat -c %a "$homes/$user/.config/orvanta")" = 700 ] || fail "$user's settings directory is not his alone"
done
[ "$(remembered "${employees[0]}")" = 1001 ] || fail "${employees[0]} remembers '$(remembered "${employees[0]}")'"
[ "$(remembered "${employees[1]}")" = 1002 ] || fail "${employees[1]} remembers '$(remembered "${employees[1]}")'"
[ "$(find /usr/lib/orvanta -printf '%p %s %T@\n' | sort)" = "$installed_before" ] || fail "the program directory changed"
# The Shells trusted the key the package made, published in /etc/orvanta/server.pub.
if [ -d /run/systemd/system ]; then
  journalctl --unit orvanta-msgserver --no-pager >"$results/msgserver.log" 2>&1 || true
fi
for employee in 1001 1002; do
  grep -q "accepted the login of \"$employee\"" "$results/msgserver.log" ||
    fail "the installed message server did not accept $employee's login"
done
[ ! -e /usr/lib/orvanta/css.ini ] && [ ! -e /usr/lib/orvanta/sys_qe.ini ] || fail "a Shell wrote into the program directory"

running_pid=""
if [ -n "$server_pid" ]; then
  step "without systemd, the message server runs through its init script"
  kill -TERM "$server_pid"
  wait_for_exit "$server_pid" 30 || fail "the message server did not stop"
  server_pid=""
  # A container's policy-rc.d forbids every service; the message server's init script may run here, so
  # that removing the package goes through it as on a machine whose init system runs it.
  if [ -e "$policy" ]; then
    policy_kept=$(mktemp /tmp/orvanta-policy-rc.d.XXXXXX)
    cp -p "$policy" "$policy_kept"
    # shellcheck disable=SC2016
    printf '#!/bin/sh\nfor argument; do [ "$argument" = orvanta-msgserver ] && exit 0; done\nexec %s "$@"\n' \
      "$policy_kept" >"$policy"
  fi
  service orvanta-msgserver start >>"$results/init.log" 2>&1 || fail "the init script could not start the message server"
  running_pid=$(cat /run/orvanta-msgserver.pid 2>/dev/null || true)
  [ -n "$running_pid" ] && kill -0 "$running_pid" 2>/dev/null || fail "the init script left no running message server"
  [ "$(stat -c %U "/proc/$running_pid")" = "$service_user" ] || fail "the init script's message server runs as $(stat -c %U "/proc/$running_pid")"
  service orvanta-msgserver status >>"$results/init.log" 2>&1 || fail "the init script does not see its message server"
  for _ in $(seq 1 40); do
    grep -q "listening" /var/log/orvanta-msgserver.log 2>/dev/null && break
    sleep 0.25
  done
  grep -q "listening" /var/log/orvanta-msgserver.log || { cat /var/log/orvanta-msgserver.log >&2; fail "the message server's log says nothing of listening"; }
  [ "$(stat -c '%U %G %a' /var/log/orvanta-msgserver.log)" = "$service_user adm 640" ] || fail "the log is $(stat -c '%U %G %a' /var/log/orvanta-msgserver.log)"
elif [ -d /run/systemd/system ]; then
  running_pid=$(systemctl show --property MainPID --value orvanta-msgserver)
fi

step "the packages are purged, which stops the message server"
rm -f /etc/orvanta/sys_set.edb
dpkg --purge "${packages[@]}" >>"$results/dpkg.log" 2>&1 || { tail -n 20 "$results/dpkg.log" >&2; fail "dpkg could not purge the packages"; }
if [ -n "$running_pid" ] && [ "$running_pid" != 0 ]; then
  wait_for_exit "$running_pid" 5 || fail "the message server still runs after the purge"
fi
if [ -n "$policy_kept" ]; then mv -f "$policy_kept" "$policy"; policy_kept=""; fi
for path in /usr/lib/orvanta /usr/bin/orvanta /usr/sbin/orvanta-msgserver /usr/sbin/orvanta-create-users /usr/share/orvanta-database \
  /etc/orvanta /etc/init.d/orvanta-msgserver /var/log/orvanta-msgserver.log /run/orvanta-msgserver.pid \
  /lib/systemd/system/orvanta-msgserver.service "$wanted" /usr/share/applications/orvanta.desktop; do
  [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path is left after the purge"
done
if compgen -G "/etc/rc?.d/[SK][0-9][0-9]orvanta-msgserver" >/dev/null; then fail "the init script's links are left after the purge"; fi

step "a key the administrator gave is kept, with a certificate made for it"
mkdir -p /etc/orvanta/msgserver
(umask 077 && openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out /etc/orvanta/msgserver/server.key 2>/dev/null)
given=$(openssl pkey -in /etc/orvanta/msgserver/server.key -pubout)
dpkg -i "${debs[0]}" "${debs[2]}" >>"$results/dpkg.log" 2>&1 || { tail -n 20 "$results/dpkg.log" >&2; fail "dpkg could not install the message server"; }
[ "$(cat /etc/orvanta/server.pub)" = "$given" ] || fail "the given key was not published"
[ "$(openssl x509 -in /etc/orvanta/msgserver/server.crt -pubkey -noout)" = "$given" ] || fail "the certificate is not the given key's"
[ "$(stat -c '%U %a' /etc/orvanta/msgserver/server.key)" = "$service_user 600" ] || fail "the given key is not the service's alone"
dpkg --purge orvanta-msgserver orvanta-common >>"$results/dpkg.log" 2>&1 || fail "dpkg could not purge the message server"
[ ! -e /etc/orvanta ] || fail "/etc/orvanta is left after the purge"
echo "packages: ok"
