#!/usr/bin/env bash
# How often an idle Halvane wakes: the program started (in a network namespace of its own, with lists
# and XDG folders of its own, headless), left alone for SETTLE seconds, then the context switches of all
# its threads counted over SECONDS (SETTLE: 15 unless set). Each switch is a thread going to sleep after a wake-up, so the count
# per minute is the wake-ups per minute. Run as root or where `unshare -rn` works.
# Usage: bench/idle.sh PROGRAM [SECONDS] [--background]
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-60}
mode=${3:-}
if [ "${HALVANE_IN_NS:-}" != 1 ]; then
    export HALVANE_IN_NS=1
    flags=-n
    [ "$(id -u)" = 0 ] || flags=-rn
    exec unshare $flags "$0" "$@"
fi
ip link set lo up
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/run" "$work/home"
chmod 700 "$work/config" "$work/run"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/halvane-idle-bus
# A copy of its own: a program in a folder of the user's alone keeps its lists beside itself.
cp "$program" "$work/halvane"
"$work/halvane" $mode >"$work/out" 2>&1 &
pid=$!
switches() {
    local total=0 n
    for status in /proc/$pid/task/*/status; do
        n=$(awk '/ctxt_switches/ {s += $2} END {print s}' "$status" 2>/dev/null || echo 0)
        total=$((total + n))
    done
    echo $total
}
sleep "${SETTLE:-15}"
before=$(switches)
threads=$(ls /proc/$pid/task | wc -l)
sleep "$seconds"
after=$(switches)
# A thread that ended in between takes its count with it: the figure holds only when none did.
[ "$(ls /proc/$pid/task | wc -l)" = "$threads" ] || { echo "threads came or went; run again" >&2; exit 1; }
echo "threads: $threads; wake-ups in ${seconds} s: $((after - before)); per minute: $(( (after - before) * 60 / seconds ))"
