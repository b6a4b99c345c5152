#!/usr/bin/env bash
# The halvane program as a process, in a network namespace of its own (so port 80 is free and nothing
# leaves the machine), started beside prepared file.txt and user.txt: both files are rewritten as the
# lists hold them, whitelisted clients are served and resume downloads, others are challenged, and each
# end signal ends it while a download and idle connections are open, the files intact (how fast it ends
# is the soak's measure, where a loaded machine cannot fail a test by timing; the waits here only keep a
# hang from lasting until ctest's limit). Exits 77, for ctest's "skipped", when it cannot run.
# Usage: program_test.sh PATH/TO/halvane
set -uo pipefail
# The clients below knock: their knocks must not reach the desktop of whoever runs the test (no_bus).
. "$(dirname "$0")/program_lib.sh"
enter_namespaces "no network namespace can be made here, not even inside a user namespace" -n -rn -- "$@"

ip link set lo up || { echo "FAIL: loopback cannot be brought up"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its lists beside its executable: run a copy in a folder of the test's own.
mkdir -p "$work/bin" "$work/data"
cp "$1" "$work/bin/halvane"
program=$work/bin/halvane
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

printf 'hello from a shared file\n' >"$work/data/a b.txt"
head -c 3000000 /dev/urandom >"$work/data/mid.bin"
truncate -s 2G "$work/data/big.bin"
printf '%s\r\n' "$work/data/a b.txt" "$work/data/mid.bin" "$work/data/big.bin" "$work/data/a b.txt" >"$work/bin/file.txt"
expected_files=$(cat "$work/bin/file.txt")
# A line without its information and a last line ended by LF alone come back in the saved form.
printf '127.0.0.2 alice:pw\r\n127.0.0.5\r\n0.0.0.0 nobody\r\n127.0.0.6 lf only\n' >"$work/bin/user.txt"
expected_users=$(printf '127.0.0.2 alice:pw\r\n127.0.0.5 \r\n0.0.0.0 nobody\r\n127.0.0.6 lf only\r\n')

# Polls until port 80 answers, giving up after 30 s or when the program has ended.
wait_listening() {
    wait_for "curl -s -o /dev/null --max-time 1 http://127.0.0.1/ || ! kill -0 $pid 2>/dev/null" 30 &&
        kill -0 "$pid" 2>/dev/null
}
# Whether the server has data queued to two connections (two downloads under way).
queued_to_both() { [ "$(ss -Htn state established '( sport = :80 )' | awk '$2 > 0' | wc -l)" -ge 2 ]; }

from() { curl -s --max-time 20 --interface "$1" "${@:2}"; }

for signal in TERM INT HUP; do
    test_name=$signal
    "$program" >"$work/out" 2>&1 &
    pid=$!
    if ! wait_listening; then
        fail "does not answer on port 80"; cat "$work/out"; kill -KILL $pid 2>/dev/null; wait $pid; continue
    fi
    environ=$(tr '\0' '\n' <"/proc/$pid/environ")
    grep -qx "DBUS_SESSION_BUS_ADDRESS=$no_bus" <<<"$environ" ||
        fail "the program sees a session bus: $(grep DBUS_SESSION_BUS_ADDRESS <<<"$environ")"
    [ "$(cat "$work/bin/file.txt")" = "$expected_files" ] || fail "file.txt not rewritten as loaded"
    [ "$(cat "$work/bin/user.txt")" = "$expected_users" ] || fail "user.txt not rewritten as loaded: $(od -c "$work/bin/user.txt" | head)"

    list=$(from 127.0.0.2 http://127.0.0.1/)
    grep -q '<a href="a%20b.txt">a b.txt</a><br>' <<<"$list" || fail "whitelisted client gets no list: $list"
    [ "$(grep -c 'a%20b.txt' <<<"$list")" = 2 ] || fail "a repeated file.txt line is not two rows"
    [ "$(from 127.0.0.6 'http://127.0.0.1/a%20b.txt')" = "hello from a shared file" ] || fail "download differs"

    head=$(from 127.0.0.3 -D - -o /dev/null http://127.0.0.1/)
    grep -q '^HTTP/1\.[01] 401' <<<"$head" || fail "no 401 for a client not allowed: $head"
    [ "$(from 127.0.0.3 -o /dev/null -w '%{http_code}' -u 'ann:secret' http://127.0.0.1/)" = 200 ] ||
        fail "credentials got no waiting page"

    # An interrupted download resumes where it stopped.
    head -c 1234567 "$work/data/mid.bin" >"$work/partial"
    from 127.0.0.5 -C - -o "$work/partial" http://127.0.0.1/mid.bin
    cmp -s "$work/partial" "$work/data/mid.bin" || fail "resumed download differs"

    # A download under way, a client that never finishes its head, and one that reads nothing.
    curl -s --interface 127.0.0.2 --limit-rate 2M -o /dev/null http://127.0.0.1/big.bin &
    downloader=$!
    curl -s --interface 127.0.0.5 --limit-rate 1K -o /dev/null http://127.0.0.1/big.bin &
    crawler=$!
    exec 3<>/dev/tcp/127.0.0.1/80
    printf 'GET / HTTP/1.0\r\nUser-Agent: slow' >&3
    wait_for queued_to_both 30 || fail "no data queued to both downloads after 30 s"

    kill -"$signal" $pid
    wait_for "! kill -0 $pid 2>/dev/null" 30 ||
        { fail "did not end after SIG$signal (gave up waiting after 30 s)"; kill -KILL $pid; }
    wait $pid
    status=$?
    exec 3>&-
    kill $downloader $crawler 2>/dev/null; wait $downloader $crawler 2>/dev/null
    echo "SIG$signal: ended with status $status, a download running"
    [ $status -eq 0 ] || { fail "exit status $status"; cat "$work/out"; }
    [ "$(cat "$work/bin/file.txt")" = "$expected_files" ] || fail "file.txt changed by the end"
    [ "$(cat "$work/bin/user.txt")" = "$expected_users" ] || fail "user.txt changed by the end"
    ls "$work/bin" | grep -q '\.new-' && fail "a half-written list file was left behind"
done

[ $failures -eq 0 ] && echo PASS
exit $(( failures > 0 ))
