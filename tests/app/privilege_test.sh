#!/usr/bin/env bash
# The program's privileges and its start, as a process:
#   privilege_test.sh PROGRAM capabilities
#     A copy that carries the file capability of the installed program (cap_net_bind_service), run by an
#     ordinary user in a network namespace of the test's own: it listens on port 80 and then holds no
#     capability at all. Run by root: it keeps only root's access to files. Needs root (setcap).
#   privilege_test.sh PROGRAM signal-at-start
#     A copy whose lists folder cannot be made shows that at its start in a message box; SIGTERM then
#     still ends it, with status 0.
# Exit 77: the test cannot run here (said why).
set -uo pipefail
. "$(dirname "$0")/program_lib.sh"
program=$1
mode=$2
test_name=$mode
cap_line() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$2/status"; }
user=nobody
group=$(id -gn nobody 2>/dev/null || echo nogroup)

case $mode in
capabilities)
    [ "$(id -u)" = 0 ] || { echo "SKIP: setcap and another user need root"; exit 77; }
    enter_namespaces "no network namespace can be made here" -n -- "$@"
    ip link set lo up || { echo "FAIL: loopback cannot be brought up"; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    mkdir "$work/bin"
    cp "$program" "$work/bin/halvane"
    setcap cap_net_bind_service=+ep "$work/bin/halvane" 2>"$work/setcap.err" ||
        { echo "SKIP: this file system keeps no file capabilities: $(cat "$work/setcap.err")"; exit 77; }
    # The lists stay beside the copy for the user whose folder it is; root, who does not own it, keeps
    # them in the home folder given below.
    chown "$user:$group" "$work/bin"
    mkdir -m 700 "$work/root-home"
    [ "$(cat /proc/sys/net/ipv4/ip_unprivileged_port_start)" -gt 80 ] ||
        { echo "FAIL: port 80 needs no privilege in this namespace"; exit 1; }

    run() {  # WHO EXPECTED-MASK
        if [ "$1" = root ]; then
            env -i "${sanitizer_env[@]}" PATH=/usr/bin:/bin HOME="$work/root-home" QT_QPA_PLATFORM=offscreen "$work/bin/halvane" >"$work/out" 2>&1 &
        else
            setpriv --reuid="$user" --regid="$group" --clear-groups \
                env -i "${sanitizer_env[@]}" PATH=/usr/bin:/bin HOME=/nonexistent QT_QPA_PLATFORM=offscreen \
                "$work/bin/halvane" >"$work/out" 2>&1 &
        fi
        local pid=$!
        if ! wait_for "curl -s -o /dev/null --max-time 1 http://127.0.0.1/ || ! kill -0 $pid 2>/dev/null"; then
            fail "$1: no answer on port 80 within the deadline"
        elif ! kill -0 $pid 2>/dev/null; then
            fail "$1: the program ended: $(cat "$work/out")"
        else
            echo "$1: listening on port 80 as uid $(awk '$1 == "Uid:" {print $2}' "/proc/$pid/status")"
            for set in CapPrm CapEff CapInh CapAmb; do
                local want=$2
                [ $set = CapInh ] || [ $set = CapAmb ] && want=0000000000000000
                local got
                got=$(cap_line $set $pid)
                [ "$got" = "$want" ] || fail "$1: $set is $got, not $want"
            done
        fi
        kill -TERM $pid 2>/dev/null
        wait_for "! kill -0 $pid 2>/dev/null" || { fail "$1: still running after SIGTERM"; kill -KILL $pid; }
        wait $pid
    }
    run "$user" 0000000000000000
    # CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH: bits 1 and 2.
    run root 0000000000000006
    ;;
signal-at-start)
    work=$(mktemp -d)
    trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
    chmod 755 "$work"
    mkdir "$work/bin"
    cp "$program" "$work/bin/halvane"
    # A folder the user cannot write sends the lists to $XDG_CONFIG_HOME/halvane, which cannot be made
    # below a device file.
    chmod 555 "$work/bin"
    launch=(env -i "${sanitizer_env[@]}" PATH=/usr/bin:/bin HOME=/nonexistent XDG_CONFIG_HOME=/dev/null/halvane-test
            QT_QPA_PLATFORM=offscreen "$work/bin/halvane")
    if [ "$(id -u)" = 0 ]; then
        launch=(setpriv --reuid="$user" --regid="$group" --clear-groups "${launch[@]}")
    fi
    "${launch[@]}" >"$work/out" 2>&1 &
    pid=$!
    if ! wait_for "grep -q 'cannot be made' '$work/out' || ! kill -0 $pid 2>/dev/null"; then
        fail "no word of the folder within the deadline: $(cat "$work/out")"
    fi
    kill -TERM $pid 2>/dev/null
    if ! wait_for "! kill -0 $pid 2>/dev/null"; then
        fail "SIGTERM left the program running while its start-up message was open"
        kill -KILL $pid
    fi
    wait $pid
    status=$?
    [ $status -eq 0 ] || fail "exit status $status after SIGTERM: $(cat "$work/out")"
    ;;
*)
    echo "usage: $0 PROGRAM capabilities|signal-at-start"; exit 2 ;;
esac

[ $failures -eq 0 ] && echo PASS
exit $(( failures > 0 ))
