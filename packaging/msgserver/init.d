#!/bin/sh
### BEGIN INIT INFO
# Provides:          orvanta-msgserver
# Required-Start:    $remote_fs $network $syslog
# Required-Stop:     $remote_fs $network $syslog
# Should-Start:      mariadb
# Should-Stop:       mariadb
# Default-Start:     2 3 4 5
# Default-Stop:      0 1 6
# Short-Description: Orvanta message server
# Description:       The TLS message server of the Orvanta office automation system, for machines
#                    without systemd: it runs under its own system user, as its systemd unit does,
#                    and writes its log to /var/log/orvanta-msgserver.log.
### END INIT INFO

PATH=/usr/sbin:/usr/bin:/sbin:/bin
NAME=orvanta-msgserver
DAEMON=/usr/lib/orvanta/orvanta-msgserver
SETTINGS=/etc/orvanta/msgserver.ini
USER_NAME=orvanta-msgserver
PIDFILE=/run/$NAME.pid
LOGFILE=/var/log/$NAME.log

[ -x "$DAEMON" ] || exit 0

# shellcheck source=/dev/null
. /lib/lsb/init-functions

# One descriptor per Shell on line, as the systemd unit allows; the server inherits this limit.
raise_open_files() {
    prlimit --pid $$ --nofile=65536 2>/dev/null ||
        log_warning_msg "$NAME: could not raise the limit of open files to 65536"
}

do_start() {
    # The log is the service's to write and the administrators' (group adm) to read.
    if [ ! -e "$LOGFILE" ]; then
        install -m 0640 -o "$USER_NAME" -g adm /dev/null "$LOGFILE" || return 2
    fi
    start-stop-daemon --start --quiet --background --make-pidfile --pidfile "$PIDFILE" \
        --chuid "$USER_NAME:$USER_NAME" --exec "$DAEMON" --output "$LOGFILE" --test >/dev/null || return 1
    start-stop-daemon --start --quiet --background --make-pidfile --pidfile "$PIDFILE" \
        --chuid "$USER_NAME:$USER_NAME" --exec "$DAEMON" --output "$LOGFILE" -- "$SETTINGS" || return 2
}

# SIGTERM lets the server close its sessions in order; what is still running after 30 s is killed.
do_stop() {
    start-stop-daemon --stop --quiet --retry=TERM/30/KILL/5 --pidfile "$PIDFILE" --exec "$DAEMON" \
        --user "$USER_NAME" --remove-pidfile
}

case "$1" in
    start)
        raise_open_files
        log_daemon_msg "Starting Orvanta message server" "$NAME"
        do_start
        case $? in
            0 | 1) log_end_msg 0 ;;
            *) log_end_msg 1; exit 1 ;;
        esac
        ;;
    stop)
        log_daemon_msg "Stopping Orvanta message server" "$NAME"
        do_stop
        case $? in
            0 | 1) log_end_msg 0 ;;
            *) log_end_msg 1; exit 1 ;;
        esac
        ;;
    restart | force-reload)
        raise_open_files
        log_daemon_msg "Restarting Orvanta message server" "$NAME"
        do_stop
        case $? in
            0 | 1)
                do_start
                case $? in
                    0) log_end_msg 0 ;;
                    *) log_end_msg 1; exit 1 ;;
                esac
                ;;
            *) log_end_msg 1; exit 1 ;;
        esac
        ;;
    status)
        status_of_proc -p "$PIDFILE" "$DAEMON" "$NAME" && exit 0 || exit $?
        ;;
    *)
        echo "Usage: /etc/init.d/$NAME {start|stop|restart|force-reload|status}" >&2
        exit 3
        ;;
esac

exit 0
