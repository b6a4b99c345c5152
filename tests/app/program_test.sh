#!/usr/bin/env bash
# The halvane program as a process, in a network namespace of its own (so port 80 is free and nothing
# leaves the machine): it listens on port 80, answers a client that is not allowed with the Basic
# challenge, hands a client's credentials to the window and back, and ends within 2 s on each end
# signal while connections are open. Usage: program_test.sh PATH/TO/halvane
set -uo pipefail

if [ "${HALVANE_IN_NETNS:-}" != 1 ]; then
    export HALVANE_IN_NETNS=1
    for flags in -n -rn; do
        if unshare $flags true 2>/dev/null; then
            exec unshare $flags "$0" "$@"
        fi
    done
    echo "SKIP: no network namespace can be made here"
    exit 77
fi

program=$1
ip link set lo up || { echo "FAIL: loopback cannot be brought up"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
failures=0
fail() { echo "FAIL [$signal]: $*"; failures=$((failures + 1)); }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Polls until port 80 answers, at most 10 s.
wait_listening() {
    local deadline=$(( $(now_ms) + 10000 ))
    while [ "$(now_ms)" -lt $deadline ]; do
        curl -s -o /dev/null --max-time 1 http://127.0.0.1/ && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.02
    done
    return 1
}

for signal in TERM INT HUP; do
    "$program" >"$work/out" 2>&1 &
    pid=$!
    if ! wait_listening; then
        fail "does not answer on port 80"; cat "$work/out"; kill -KILL $pid 2>/dev/null; wait $pid; continue
    fi

    head=$(curl -s -D - -o /dev/null --max-time 5 http://127.0.0.1/)
    grep -q '^HTTP/1\.[01] 401' <<<"$head" || fail "no 401 for a client not allowed: $head"
    grep -qi '^WWW-Authenticate: Basic' <<<"$head" || fail "no Basic challenge: $head"
    # Credentials go through the window's notification and back before the answer is sent.
    code=$(curl -s -o /dev/null -w '%{http_code}' --max-time 5 -u 'ann:secret' http://127.0.0.1/)
    [ -n "$code" ] && [ "$code" != 000 ] || fail "credentials got no answer"

    # Two slow clients keep workers busy: one never finishes its request head, one reads nothing.
    exec 3<>/dev/tcp/127.0.0.1/80
    printf 'GET / HTTP/1.0\r\nUser-Agent: slow' >&3
    exec 4<>/dev/tcp/127.0.0.1/80
    printf 'GET / HTTP/1.0\r\n\r\n' >&4

    start=$(now_ms)
    kill -"$signal" $pid
    deadline=$(( start + 10000 ))
    while kill -0 $pid 2>/dev/null && [ "$(now_ms)" -lt $deadline ]; do sleep 0.01; done
    elapsed=$(( $(now_ms) - start ))
    if kill -0 $pid 2>/dev/null; then
        fail "still running 10 s after SIG$signal"; kill -KILL $pid
    fi
    wait $pid
    status=$?
    exec 3>&- 4>&-
    echo "SIG$signal: ended in ${elapsed} ms with status $status"
    [ $elapsed -le 2000 ] || fail "took ${elapsed} ms"
    [ $status -eq 0 ] || { fail "exit status $status"; cat "$work/out"; }
done

[ $failures -eq 0 ] && echo PASS
exit $(( failures > 0 ))
