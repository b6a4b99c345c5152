#!/usr/bin/env bash
# The file served is the file listed, with two real users. The owner shares notes.txt from a folder
# that another user owns and lets everyone write (mode 0777), and a link the owner made there to
# another of the owner's files; 127.0.0.8 is whitelisted. When the other user puts a link to the
# owner's private file, or a file of their own, in notes.txt's place, 127.0.0.8 gets exactly the
# not-found answer; the owner's own save by rename-over (as an editor saves) is served, and so is the
# owner's link.
# The two users: as root, uids 4242 (the owner) and 4343 (the other) through setpriv; as an ordinary
# user, the same two mapped from this user's subordinate ids (/etc/subuid, /etc/subgid, newuidmap) in
# a user namespace where this user is root. Everything runs in a network namespace of the test's own,
# in which ordinary users may listen on port 80. Exits 77, for ctest's "skipped", when it cannot run.
# Usage: served_test.sh PATH/TO/halvane
set -uo pipefail
. "$(dirname "$0")/program_lib.sh"
owner=4242
other=4343

# The first id of a range of at least 2 that FILE (/etc/subuid or /etc/subgid) gives this user.
subordinate_start() {
    awk -F: -v name="$(id -un)" -v id="$(id -u)" \
        '($1 == name || $1 == id) && $3 >= 2 { print $2; found = 1; exit } END { exit !found }' "$1" 2>/dev/null
}

# Runs this script again as root of a new user namespace with a network namespace of its own, in which
# this user is root and the owner and the other user are two ids of this user's subordinate ranges;
# exits with its status, or 77 saying what is missing.
rerun_in_user_namespace() {
    local tool uid_start gid_start
    for tool in newuidmap newgidmap; do
        command -v $tool >/dev/null ||
            { echo "SKIP: not root, and no $tool (Debian package uidmap) to map two more users"; exit 77; }
    done
    uid_start=$(subordinate_start /etc/subuid) ||
        { echo "SKIP: not root, and /etc/subuid gives $(id -un) no range of 2 ids"; exit 77; }
    gid_start=$(subordinate_start /etc/subgid) ||
        { echo "SKIP: not root, and /etc/subgid gives $(id -un) no range of 2 ids"; exit 77; }
    unshare --user --net true 2>/dev/null || { echo "SKIP: no user namespace can be made here"; exit 77; }
    export HALVANE_IN_NS=1
    local gate
    gate=$(mktemp -d)
    mkfifo "$gate/go"
    # The child waits until its maps are written: before them it has no uid to run the test as.
    unshare --user --net bash -c 'read -r _ <"$1" && exec "${@:2}"' _ "$gate/go" "$0" "$@" &
    local child=$!
    wait_for "[ \"\$(readlink /proc/$child/ns/user)\" != \"\$(readlink /proc/$$/ns/user)\" ]" ||
        { echo "FAIL: the user namespace did not appear"; kill $child; rm -rf "$gate"; exit 1; }
    if ! newuidmap $child 0 "$(id -u)" 1 $owner "$uid_start" 1 $other $((uid_start + 1)) 1 ||
        ! newgidmap $child 0 "$(id -g)" 1 $owner "$gid_start" 1 $other $((gid_start + 1)) 1; then
        echo "SKIP: newuidmap or newgidmap refused the ranges of /etc/subuid and /etc/subgid"
        kill $child; wait $child; rm -rf "$gate"; exit 77
    fi
    echo go >"$gate/go"
    wait $child
    local status=$?
    rm -rf "$gate"
    exit $status
}

# An ordinary user goes on in a user namespace with a network namespace of its own (rerun_in_user_namespace
# marks it HALVANE_IN_NS), root in a network namespace alone.
if [ "${HALVANE_IN_NS:-}" != 1 ] && [ "$(id -u)" != 0 ]; then
    rerun_in_user_namespace "$@"
fi
enter_namespaces "no network namespace can be made here" -n -- "$@"

ip link set lo up || { echo "FAIL: loopback cannot be brought up"; exit 1; }
# This namespace's own setting: the owner listens on port 80 without a capability.
echo 0 >/proc/sys/net/ipv4/ip_unprivileged_port_start ||
    { echo "FAIL: ordinary users cannot be let onto port 80 in the test's namespace"; exit 1; }

as() {  # UID COMMAND...
    local who=$1
    shift
    setpriv --reuid=$who --regid=$who --clear-groups "$@"
}

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL $pid 2>/dev/null && wait $pid 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# The other user's folder, which everyone may write; the owner's home and runtime folder; the owner's
# copy of the program, whose lists live beside it.
mkdir "$work/shared" "$work/home" "$work/run" "$work/bin"
chown $other:$other "$work/shared" && chmod 0777 "$work/shared"
chown $owner:$owner "$work/home" "$work/run" "$work/bin" && chmod 0700 "$work/home" "$work/run"
cp "$1" "$work/bin/halvane"
as $owner sh -c '
    umask 077
    printf "the owner'\''s secret\n" >"$1/home/private.txt"
    umask 022
    printf "first notes\n" >"$1/shared/notes.txt"
    printf "holiday album\n" >"$1/home/album.txt"
    ln -s "$1/home/album.txt" "$1/shared/album.txt"
    printf "%s\r\n" "$1/shared/notes.txt" "$1/shared/album.txt" >"$1/bin/file.txt"
    printf "127.0.0.8 reader\r\n" >"$1/bin/user.txt"' _ "$work" || { echo "FAIL: the owner's files cannot be made"; exit 1; }

setpriv --reuid=$owner --regid=$owner --clear-groups env -i "${sanitizer_env[@]}" PATH=/usr/bin:/bin HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=$no_bus \
    "$work/bin/halvane" >"$work/out" 2>&1 &
pid=$!
if ! wait_for "curl -s -o /dev/null --max-time 1 http://127.0.0.1/ || ! kill -0 $pid 2>/dev/null" ||
    ! kill -0 $pid 2>/dev/null; then
    echo "FAIL: the owner's program does not answer on port 80: $(cat "$work/out")"
    exit 1
fi
[ "$(awk '$1 == "Uid:" {print $2}' "/proc/$pid/status")" = $owner ] || fail "the program does not run as the owner"

# The whole answer to 127.0.0.8 for NAME, head and body, as bytes in $work/answer.
fetch() {
    curl -s --max-time 20 --interface 127.0.0.8 -D "$work/head" -o "$work/body" "http://127.0.0.1/$1"
    cat "$work/head" "$work/body" >"$work/answer"
}
printf 'HTTP/1.0 404 Resource not found\r\n\r\n' >"$work/not-found"
# expect_body NAME BYTES: the answer is a 200 whose body is exactly BYTES.
expect_body() {
    fetch "$1"
    printf '%s' "$2" >"$work/expected"
    grep -q $'^HTTP/1.0 200 OK\r$' "$work/head" && cmp -s "$work/body" "$work/expected" ||
        fail "$1 is not served with the body $(cat -v "$work/expected") but as: $(head -c 400 "$work/answer" | cat -v)"
}
expect_not_found() {
    fetch "$1"
    cmp -s "$work/answer" "$work/not-found" ||
        fail "$1 is not exactly the not-found answer but: $(head -c 400 "$work/answer" | cat -v)"
}

test_name="listed"
expect_body notes.txt $'first notes\n'

test_name="the other user's link to the owner's private file"
as $other sh -c 'ln -s "$1/home/private.txt" "$1/shared/.swap" && mv -T "$1/shared/.swap" "$1/shared/notes.txt"' _ \
    "$work" || fail "cannot be made"
expect_not_found notes.txt

test_name="the other user's own file"
as $other sh -c 'printf "the other user'\''s text\n" >"$1/shared/.swap" && mv -T "$1/shared/.swap" "$1/shared/notes.txt"' \
    _ "$work" || fail "cannot be made"
expect_not_found notes.txt

test_name="the owner's save by rename-over"
as $owner sh -c 'printf "second notes\n" >"$1/shared/.notes.txt.swp" && mv -T "$1/shared/.notes.txt.swp" "$1/shared/notes.txt"' \
    _ "$work" || fail "cannot be made"
expect_body notes.txt $'second notes\n'

test_name="the owner's link"
expect_body album.txt $'holiday album\n'

kill -TERM $pid
wait_for "! kill -0 $pid 2>/dev/null" || fail "still running after SIGTERM"
wait $pid
status=$?
pid=
[ $status -eq 0 ] || fail "exit status $status: $(cat "$work/out")"

[ $failures -eq 0 ] && echo PASS
exit $(( failures > 0 ))
