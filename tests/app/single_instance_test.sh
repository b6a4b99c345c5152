#!/usr/bin/env bash
# One running program per personal lists folder, and the command line, with the real program run from
# the install's bin folder (bound there in a mount namespace of the test's own, so it keeps its lists in
# the test's XDG folder) in a network namespace of the test's own:
# - a second start from another folder hands over its files (one relative, one with a space, one missing)
#   and ends with 0; one process remains, nothing listens on 81, file.txt lists both files, and an
#   allowed client downloads both byte-exact;
# - a start after kill -9 of the first listens on 80; two starts at once leave one;
# - a copy that keeps its lists beside itself still starts a second copy, on 81;
# - --quit: 1 with none running (and none started), 0 once a running program has ended;
# - --background: serves byte-exact with no window, a later --background start hands over its file
#   without a window, neither writes a setting, and --quit ends it;
# - --version, --help and an unknown option answer without a display, a port or the lists.
# Usage: single_instance_test.sh PROGRAM PREFIX
#    or: single_instance_test.sh PROGRAM PREFIX startup-notification LISTENER
# The second runs only this, on X11 under Xvfb on a display of the test's own, with LISTENER (built from
# startup_listener.cpp) on its root window as a launcher listens there:
# - the first start's start-up notification (its DESKTOP_STARTUP_ID) ends once its window shows;
# - a second start's, handed over with its file, is ended by the running program.
set -uo pipefail
. "$(dirname "$0")/program_lib.sh"
program=$1 prefix=$2 mode=${3:-} listener=${4:-}

[ -d "$prefix/bin" ] || { echo "SKIP: $prefix/bin does not exist"; exit 77; }
enter_namespaces "no mount and network namespace can be made here" "${mount_net_flags[@]}" -- "$@"

ip link set lo up || { echo "FAIL: loopback cannot be brought up"; exit 1; }
work=$(mktemp -d)
mkdir -p "$work/bin" "$work/home" "$work/config/halvane" "$work/run" "$work/data" "$work/elsewhere" "$work/own"
cp "$program" "$work/bin/halvane"
mount --bind "$work/bin" "$prefix/bin" || { echo "FAIL: cannot bind over $prefix/bin"; exit 1; }
trap 'umount "$prefix/bin" 2>/dev/null; rm -rf "$work"' EXIT
chmod 700 "$work/config/halvane" "$work/run"
installed=$prefix/bin/halvane
lists=$work/config/halvane
printf '127.0.0.2 tester\r\n' >"$lists/user.txt"
printf 'relative file\n' >"$work/elsewhere/rel.txt"
head -c 300000 /dev/urandom >"$work/data/with space.bin"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
listening() { [ -n "$(ss -Hltn "sport = :$1")" ]; }
# The running programs made from this test's copies.
# Only those in this test's network namespace: another run of the test beside this one binds its own copy
# over the same path in a namespace of its own.
own_net=$(readlink /proc/self/ns/net)
programs() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/ns/net" 2>/dev/null)" = "$own_net" ] || continue
        case $(readlink "$p/exe" 2>/dev/null) in "$installed" | "$work"/*/halvane) echo "${p#/proc/}" ;; esac
    done
}
stop_all() {
    local p
    for p in $(programs); do kill -TERM "$p"; done
    wait_for '[ -z "$(programs)" ]' || { fail "programs left running: $(programs)"; for p in $(programs); do kill -KILL "$p"; done; }
    wait 2>/dev/null
}

if [ "$mode" = startup-notification ]; then
    test_name=$mode
    # -displayfd: Xvfb takes a display that no other server holds, and writes its number once it takes
    # clients.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" >"$work/xvfb.out" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb ${notices:-} 2>/dev/null; umount "$prefix/bin" 2>/dev/null; rm -rf "$work"' EXIT
    wait_for 'grep -qx "[0-9][0-9]*" "$work/display" || ! kill -0 $xvfb 2>/dev/null'
    grep -qx "[0-9][0-9]*" "$work/display" || { fail "Xvfb did not start: $(cat "$work/xvfb.out")"; exit 1; }
    export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
    "$listener" 120 >"$work/notices" 2>&1 &
    notices=$!
    wait_for 'grep -qx listening "$work/notices"' || { fail "the listener: $(cat "$work/notices")"; exit 1; }

    DESKTOP_STARTUP_ID=halvane-test-first_TIME10 "$installed" >"$work/first.out" 2>&1 &
    first=$!
    wait_for 'listening 80' || fail "the first start does not listen on 80: $(cat "$work/first.out")"
    first_end='remove: ID=halvane-test-first_TIME10'
    wait_for 'grep -qxF -e "$first_end" "$work/notices"' ||
        fail "the first start's notification was not ended: $(cat "$work/notices")"
    # An id as long as three parts, with the three bytes that the message escapes.
    (cd "$work/elsewhere" && DESKTOP_STARTUP_ID='gnome-shell/Halvane/7 "two"\x_TIME21' exec "$installed" rel.txt) \
        >"$work/second.out" 2>&1
    status=$?
    [ $status = 0 ] || fail "the second start ended with $status: $(cat "$work/second.out")"
    [ "$(cat "$lists/file.txt")" = "$work/elsewhere/rel.txt"$'\r' ] || fail "file.txt: $(od -c "$lists/file.txt")"
    second_end='remove: ID=gnome-shell/Halvane/7\ \"two\"\\x_TIME21'
    wait_for 'grep -qxF -e "$second_end" "$work/notices"' ||
        fail "the running program did not end the second start's notification: $(cat "$work/notices")"
    [ "$(cat "$work/notices")" = "$(printf '%s\n' listening "$first_end" "$second_end")" ] ||
        fail "the messages on the root window: $(cat "$work/notices")"
    # The program goes while its display is still there; then the listener and Xvfb.
    kill -TERM $first
    wait $first
    kill $notices $xvfb
    wait $notices $xvfb 2>/dev/null
    [ $failures -eq 0 ] && echo "PASS: both starts' notifications ended, the second by the running program"
    exit $(( failures > 0 ))
fi

# A start, then a second start with files from another folder.
"$installed" >"$work/first.out" 2>&1 &
first=$!
wait_for 'listening 80' || fail "the first start does not listen on 80: $(cat "$work/first.out")"
(cd "$work/elsewhere" && exec "$installed" rel.txt "$work/data/with space.bin" missing.txt) >"$work/second.out" 2>&1 &
second=$!
wait_for '! kill -0 $second 2>/dev/null' || { fail "the second start did not end"; kill -KILL $second; }
wait $second
status=$?
[ $status = 0 ] || fail "the second start ended with $status: $(cat "$work/second.out")"
grep -q "missing.txt: No such file or directory" "$work/second.out" ||
    fail "a missing file is not reported: $(cat "$work/second.out")"
[ "$(programs)" = "$first" ] || fail "running programs: $(programs), not the first ($first) alone"
listening 81 && fail "something listens on 81"
expected=$(printf '%s\r\n' "$work/elsewhere/rel.txt" "$work/data/with space.bin")
[ "$(cat "$lists/file.txt")" = "$expected" ] || fail "file.txt: $(od -c "$lists/file.txt" | head -5)"
got=$(curl -s --max-time 20 --interface 127.0.0.2 http://127.0.0.1/rel.txt)
[ "$got" = "relative file" ] || fail "rel.txt downloaded as '$got'"
curl -s --max-time 20 --interface 127.0.0.2 -o "$work/got.bin" 'http://127.0.0.1/with%20space.bin'
cmp -s "$work/got.bin" "$work/data/with space.bin" || fail "'with space.bin' differs"
echo "hand-over: the second start ended with $status; file.txt lists both files; both downloaded"

# More files than the list takes: what fits is added, the rest is counted by the start that named them;
# a name with a terminal's escape sequence is written escaped.
many=()
for i in $(seq 1 120); do : >"$work/data/m$i"; many+=("$work/data/m$i"); done
"$installed" "${many[@]}" $'esc\e]0;x\a.txt' $'csi\xc2\x9b2J.txt' >"$work/many.out" 2>&1
status=$?
[ $status = 0 ] || fail "a start naming 120 files ended with $status: $(cat "$work/many.out")"
grep -qx 'halvane: 22 of the files were not added: Halvane shares at most 100 files. The window names them.' \
    "$work/many.out" || fail "the files left out are not counted: $(cat "$work/many.out")"
grep -qxF 'halvane: esc\x1B]0;x\x07.txt: its name holds a control character (such as a line break), which Halvane does not share' \
    "$work/many.out" || fail "a name with an escape sequence is not refused escaped: $(od -c "$work/many.out" | tail -8)"
grep -qxF 'halvane: csi\xC2\x9B2J.txt: No such file or directory' "$work/many.out" ||
    fail "a missing name is not escaped: $(od -c "$work/many.out" | tail -8)"
[ "$(tr -cd '\n' <"$lists/file.txt" | wc -c)" = 100 ] || fail "file.txt does not hold 100 files"
echo "hand-over past the limit: 98 added, 22 counted on standard error"

# A program killed leaves its lock and socket behind: the next start is not kept out by them.
kill -KILL $first
wait $first 2>/dev/null
"$installed" >"$work/third.out" 2>&1 &
third=$!
wait_for 'listening 80' || fail "a start after kill -9 does not listen on 80: $(cat "$work/third.out")"
stop_all
echo "after kill -9: the next start listens on 80"

# Two starts at the same moment: one runs, the other hands over and ends with 0.
"$installed" >"$work/a.out" 2>&1 &
a=$!
"$installed" >"$work/b.out" 2>&1 &
b=$!
wait_for '! kill -0 $a 2>/dev/null || ! kill -0 $b 2>/dev/null' || fail "both starts still run"
if kill -0 $a 2>/dev/null; then ended=$b; else ended=$a; fi
wait $ended
status=$?
[ $status = 0 ] || fail "the start that ended did so with $status"
wait_for 'listening 80' || fail "the start that runs does not listen on 80"
[ "$(programs | wc -l)" = 1 ] || fail "two starts at once left $(programs | wc -l) programs"
listening 81 && fail "something listens on 81 after two starts at once"
stop_all
echo "two starts at once: one runs, the other ended with $status"

# A copy with its lists beside itself keeps the behaviour of old: a second copy starts, on 81.
cp "$program" "$work/own/halvane"
"$work/own/halvane" >"$work/own1.out" 2>&1 &
wait_for 'listening 80' || fail "the own-folder copy does not listen on 80"
"$work/own/halvane" >"$work/own2.out" 2>&1 &
wait_for 'listening 81' || fail "a second own-folder copy does not listen on 81: $(cat "$work/own2.out")"
running=$(programs)
[ "$(wc -w <<<"$running")" = 2 ] || fail "own-folder copies running: $(echo $running)"
stop_all
echo "own-folder copies: two run, on 80 and 81"

# halvane --quit: 1 when none runs, and it starts none; 0 once the running program has ended.
"$installed" --quit >"$work/quit0.out" 2>&1
status=$?
[ $status = 1 ] && grep -q "no Halvane runs with the lists in" "$work/quit0.out" ||
    fail "--quit with none running: $status '$(cat "$work/quit0.out")'"
[ -z "$(programs)" ] || fail "--quit started a program: $(programs)"
listening 80 && fail "--quit bound a port"
"$installed" >"$work/quitted.out" 2>&1 &
quitted=$!
wait_for 'listening 80' || fail "the program to quit does not listen on 80: $(cat "$work/quitted.out")"
"$installed" --quit >"$work/quit1.out" 2>&1
status=$?
[ $status = 0 ] || fail "--quit of an idle program ended with $status: $(cat "$work/quit1.out")"
# Ended: its lists folder and its port are free. The process itself may still be in its exit (under a
# sanitizer, a while).
listening 80 && fail "port 80 is still bound when --quit returned"
wait_for '[ -z "$(programs)" ]' || fail "a program still runs after --quit returned: $(programs)"
wait $quitted
status=$?
[ $status = 0 ] || fail "the program asked to quit ended with $status"
echo "--quit: 1 with none running; an idle program ends, and --quit returns 0 once it has"

# halvane --background: the same server, with no window to close.
rm -f "$lists/file.txt"
"$installed" --background "$work/data/with space.bin" >"$work/background.out" 2>&1 &
background=$!
wait_for 'listening 80' || fail "the background start does not listen on 80: $(cat "$work/background.out")"
curl -s --max-time 20 --interface 127.0.0.2 -o "$work/got-bg.bin" 'http://127.0.0.1/with%20space.bin'
cmp -s "$work/got-bg.bin" "$work/data/with space.bin" || fail "'with space.bin' differs in the background"
"$installed" --background "$work/elsewhere/rel.txt" >"$work/background2.out" 2>&1
status=$?
[ $status = 0 ] || fail "a second background start ended with $status: $(cat "$work/background2.out")"
got=$(curl -s --max-time 20 --interface 127.0.0.2 http://127.0.0.1/rel.txt)
[ "$got" = "relative file" ] || fail "the file a second background start handed over: '$got'"
[ -e "$lists/settings.txt" ] && fail "a background start wrote a setting: $(cat "$lists/settings.txt")"
"$installed" --quit >"$work/quit2.out" 2>&1 || fail "--quit of a background program: $(cat "$work/quit2.out")"
wait $background
status=$?
[ $status = 0 ] || fail "the background program ended with $status: $(cat "$work/background.out")"
echo "--background: served byte-exact, took a second start's file, ended by --quit"

# The command line alone: no display, no port, no lists.
before=$(ls "$lists")
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$installed" --version 2>&1)
[ $? = 0 ] && [ "$out" = "halvane 1.0.0.1" ] || fail "--version: '$out'"
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$installed" --help 2>&1)
[ $? = 0 ] && grep -q -- '-v, --version' <<<"$out" && grep -q 'FILE' <<<"$out" || fail "--help: '$out'"
out=$("$installed" --frobnicate 2>&1 >/dev/null)
status=$?
[ $status = 2 ] && grep -q "Unknown option 'frobnicate'" <<<"$out" || fail "unknown option: $status '$out'"
listening 80 && fail "an answer to the command line left a port bound"
[ "$(ls "$lists")" = "$before" ] || fail "the command line alone changed the lists folder"
echo "command line: --version, --help, an unknown option (status 2)"

[ $failures -eq 0 ] && echo PASS
exit $(( failures > 0 ))
