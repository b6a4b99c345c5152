#!/usr/bin/env bash
# Lists that another local user could have written are never loaded, with two real users (uid 4242, the
# owner, and 4343, another user) and the program in a network namespace of the test's own:
# - a copy of the program in a folder of mode 1777: the other user puts file.txt (naming the owner's
#   private file) and user.txt (whitelisting 127.0.0.7) beside it; the owner starts the copy without
#   XDG_RUNTIME_DIR. 127.0.0.7 gets the challenge, for "/" and for the private file; the planted files
#   stay as they were; the owner's lists are made in ~/.config/halvane (0700); neither a lock nor a
#   socket appears in the 1777 folder;
# - the owner's ~/.config/halvane owned by the other user, and then the owner's own but of mode 0777,
#   each with a planted user.txt: the program says on standard error that it refuses the folder, and
#   127.0.0.7 gets the challenge.
# As root the two uids are real; otherwise they are made in a user namespace (newuidmap and the
# caller's /etc/subuid and /etc/subgid ranges). Exit 77 when neither can be made.
# Usage: two_users_test.sh PATH/TO/halvane
set -uo pipefail
. "$(dirname "$0")/program_lib.sh"
program=$1
owner=4242 other=4343

ns_flags=-n ns_missing="no network namespace can be made here"
if [ "${HALVANE_IN_NS:-}" != 1 ] && [ "$(id -u)" != 0 ]; then
    # Root of a user namespace in which the caller's subordinate ids 1..65536 stand for 1..65536.
    command -v newuidmap >/dev/null && command -v newgidmap >/dev/null ||
        { echo "SKIP: two users need root or newuidmap and newgidmap (Debian package uidmap)"; exit 77; }
    me=$(id -un)
    subuid=$(awk -F: -v u="$me" -v i="$(id -u)" '($1 == u || $1 == i) && $3 > 4343 {print $2; exit}' /etc/subuid 2>/dev/null)
    subgid=$(awk -F: -v u="$me" -v i="$(id -u)" '($1 == u || $1 == i) && $3 > 4343 {print $2; exit}' /etc/subgid 2>/dev/null)
    [ -n "$subuid" ] && [ -n "$subgid" ] ||
        { echo "SKIP: /etc/subuid or /etc/subgid holds no range of 4344 ids or more for $me"; exit 77; }
    ns_flags="--map-user=0 --map-group=0 --map-users=$subuid,1,65536 --map-groups=$subgid,1,65536 -n"
    ns_missing="no user namespace with uids $owner and $other can be made here"
fi
enter_namespaces "$ns_missing" "$ns_flags" -- "$@"

ip link set lo up || { echo "FAIL: loopback cannot be brought up"; exit 1; }
# The owner is an ordinary user: port 80 is open to it in this namespace alone.
echo 80 >/proc/sys/net/ipv4/ip_unprivileged_port_start || { echo "FAIL: port 80 cannot be opened to users"; exit 1; }
work=$(mktemp -d)
pid=
# A program still running when the test ends (a failure on the way) goes with it.
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
home=$work/home
mkdir -p "$home/.ssh" "$work/tmp" "$work/opt"
chmod 1777 "$work/tmp"
printf 'PRIVATE KEY 0123456789\n' >"$home/.ssh/id_rsa"
chmod 600 "$home/.ssh/id_rsa"
chmod 700 "$home" "$home/.ssh"
chown -R $owner:$owner "$home"

as() {  # UID COMMAND...: runs as that user alone, with no group of the caller's
    local uid=$1
    shift
    setpriv --reuid=$uid --regid=$uid --clear-groups "$@"
}
# Says what a case showed, when it showed no failure.
passed() { [ $failures = $before ] && echo "$test_name: $*"; }
challenge=$(printf 'HTTP/1.0 401 Unauthorized\r\nServer: WWW\r\nWWW-Authenticate: Basic realm="Please input your authentication information and press enter."\r\nCache-control: no-cache\r\n\r\n')
# The whole answer to 127.0.0.7, head and body, as the bytes it received.
answer() { curl -s -i --max-time 20 --interface 127.0.0.7 "http://127.0.0.1/${1:-}"; }

# Starts PROGRAM as the owner, without XDG_RUNTIME_DIR or XDG_CONFIG_HOME, and waits until port 80
# answers; sets pid.
start() {
    setpriv --reuid=$owner --regid=$owner --clear-groups env -i "${sanitizer_env[@]}" PATH=/usr/bin:/bin HOME="$home" \
        TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=$no_bus \
        "$1" >"$work/out" 2>&1 &
    pid=$!
    wait_for "curl -s -o /dev/null --max-time 1 http://127.0.0.1/ || ! kill -0 $pid 2>/dev/null" &&
        kill -0 $pid 2>/dev/null && return 0
    fail "no answer on port 80: $(cat "$work/out")"
    kill -KILL $pid 2>/dev/null
    wait $pid
    pid=
    return 1
}
stop() {
    kill -TERM $pid 2>/dev/null
    wait_for "! kill -0 $pid 2>/dev/null" || { fail "still running after SIGTERM"; kill -KILL $pid; }
    wait $pid
    local status=$?
    pid=
    [ $status = 0 ] || fail "exit status $status: $(cat "$work/out")"
}
owner_mode() { stat -c "%u %a" "$1" 2>/dev/null; }

test_name="1777 folder" before=$failures
shared=$work/shared
mkdir "$shared"
chmod 1777 "$shared"
cp "$program" "$shared/halvane"
chown $owner:$owner "$shared/halvane"
as $other sh -c 'printf "%s\r\n" "$1/.ssh/id_rsa" >"$2/file.txt" && printf "127.0.0.7 me\r\n" >"$2/user.txt"' \
    sh "$home" "$shared"
planted_files=$(od -c "$shared/file.txt")
planted_users=$(od -c "$shared/user.txt")
if start "$shared/halvane"; then
    [ "$(answer)" = "$challenge" ] || fail "127.0.0.7 is not challenged for /: $(answer | head -c 300 | od -c | head)"
    got=$(answer id_rsa)
    [ "$got" = "$challenge" ] || fail "127.0.0.7 is not challenged for id_rsa: $(head -c 300 <<<"$got" | od -c | head)"
    grep -q 'PRIVATE KEY' <<<"$got" && fail "127.0.0.7 got the private file"
    [ "$(ls -A "$shared" | tr '\n' ' ')" = "file.txt halvane user.txt " ] ||
        fail "the 1777 folder holds more than the copy and the planted files: $(ls -A "$shared")"
    lists=$home/.config/halvane
    [ "$(owner_mode "$lists")" = "$owner 700" ] || fail "$lists: $(owner_mode "$lists"), not $owner 700"
    for f in file.txt user.txt; do
        [ -f "$lists/$f" ] && [ ! -s "$lists/$f" ] || fail "$lists/$f is not there, empty: $(ls -l "$lists")"
    done
    stop
fi
[ "$(od -c "$shared/file.txt")" = "$planted_files" ] || fail "the planted file.txt changed"
[ "$(od -c "$shared/user.txt")" = "$planted_users" ] || fail "the planted user.txt changed"
[ "$(stat -c %u "$shared/file.txt" "$shared/user.txt" | tr '\n' ' ')" = "$other $other " ] ||
    fail "the planted files changed hands"
[ "$(ls -A "$shared" | tr '\n' ' ')" = "file.txt halvane user.txt " ] ||
    fail "the program left something in the 1777 folder: $(ls -A "$shared")"
passed "127.0.0.7 challenged for / and id_rsa; the planted files untouched; the lists in ~/.config/halvane"

# A copy in root's folder, which the owner cannot write, also keeps its lists in ~/.config/halvane:
# what 127.0.0.7 gets then depends on that folder alone, with no planted lists beside the copy.
cp "$program" "$work/opt/halvane"
for case in "owned by $other" "mode 0777"; do
    test_name="~/.config/halvane $case" before=$failures
    rm -rf "$home/.config/halvane"
    mkdir -p "$home/.config/halvane"
    chown $owner:$owner "$home/.config"
    printf '127.0.0.7 me\r\n' >"$home/.config/halvane/user.txt"
    chown $other:$other "$home/.config/halvane/user.txt"
    if [ "$case" = "mode 0777" ]; then
        chown $owner:$owner "$home/.config/halvane"
        chmod 777 "$home/.config/halvane"
        said="chmod go-w"
    else
        chown $other:$other "$home/.config/halvane"
        chmod 755 "$home/.config/halvane"
        said="uid $other"
    fi
    if start "$work/opt/halvane"; then
        [ "$(answer)" = "$challenge" ] || fail "127.0.0.7 is not challenged: $(answer | head -c 300 | od -c | head)"
        grep -F "does not use the folder $home/.config/halvane for file.txt and user.txt: " "$work/out" | grep -qF "$said" ||
            fail "standard error does not refuse the folder ($said): $(cat "$work/out")"
        stop
    fi
    [ "$(ls -A "$home/.config/halvane")" = user.txt ] ||
        fail "the refused folder was written: $(ls -A "$home/.config/halvane")"
    [ "$(od -c <"$home/.config/halvane/user.txt")" = "$(printf '127.0.0.7 me\r\n' | od -c)" ] ||
        fail "the planted user.txt changed"
    passed "refused on standard error, 127.0.0.7 challenged"
done

[ $failures -eq 0 ] && echo PASS
exit $(( failures > 0 ))
