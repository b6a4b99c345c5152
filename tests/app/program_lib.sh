# Shared by the shell tests that run the program as a process. Source it first: it ends the test as
# skipped (77) when a tool it needs was not found at configure time (HALVANE_MISSING_TOOLS), sets
# `failures` to 0, and exports the session bus address `no_bus`, where no bus is, so that nothing the
# test starts reaches the desktop of whoever runs it.
# fail MESSAGE: counts a failure and says it, with $test_name when set.
# now_ms: the time in milliseconds.
# wait_for CONDITION [SECONDS]: polls the shell condition until it holds, at most SECONDS (20 unless
# given); false when it never did. The deadline fails the test; it is never a figure that is asserted.
# sanitizer_env: NAME=VALUE words of the sanitizers' options that are set, for a program started with a
# cleared environment (env -i): a sanitizer build without them reports what the uninstrumented Qt does.
# enter_namespaces, usable_unshare_flags, mount_net_flags: running the test in namespaces of its own
# (below).
if [ -n "${HALVANE_MISSING_TOOLS:-}" ]; then
    echo "SKIP: not found when the build was configured: $HALVANE_MISSING_TOOLS"
    exit 77
fi
failures=0
no_bus=unix:path=/nonexistent/halvane-test-bus
export DBUS_SESSION_BUS_ADDRESS=$no_bus
sanitizer_env=()
for name in ASAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && sanitizer_env+=("$name=${!name}")
done
fail() { echo "FAIL${test_name:+ [$test_name]}: $*"; failures=$((failures + 1)); }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
wait_for() {
    local deadline=$(( $(now_ms) + ${2:-20} * 1000 ))
    until eval "$1"; do
        [ "$(now_ms)" -lt $deadline ] || return 1
        sleep 0.02
    done
}

# The sets of unshare's flags that give a mount and a network namespace, in the order to try them: as
# root, else inside a user namespace, and last for a chroot (as in CI), whose root is no mount that
# unshare could make private.
mount_net_flags=(-mn -rmn "-mn --propagation unchanged")

# usable_unshare_flags FLAGS...: prints the first of the FLAGS words (each a set of unshare's flags,
# split at blanks) with which unshare makes its namespaces here; false when none does. A set that keeps
# the propagation unchanged is taken only when no mount in sight is shared, so that a bind made inside
# stays in the test's namespace.
usable_unshare_flags() {
    local flags
    for flags in "$@"; do
        # An empty set would "succeed" with no namespace at all, and the test would change the host's.
        [ -n "$flags" ] || continue
        if [[ $flags = *"--propagation unchanged"* ]] && grep -q ' shared:' /proc/self/mountinfo; then
            continue
        fi
        if unshare $flags true 2>/dev/null; then
            # Not echo, which would take a set such as "-n" for its own option.
            printf '%s\n' "$flags"
            return 0
        fi
    done
    return 1
}

# enter_namespaces REASON FLAGS... -- ARG...: returns at once in the namespaces the test made
# (HALVANE_IN_NS=1); otherwise runs this script again with ARG... under unshare with the first usable of
# the FLAGS (usable_unshare_flags), in place of this process, or ends the test as skipped (77) saying
# "SKIP: REASON" when none is usable.
enter_namespaces() {
    [ "${HALVANE_IN_NS:-}" = 1 ] && return 0
    local reason=$1 alternatives=() flags
    shift
    while [ "$1" != -- ]; do
        alternatives+=("$1")
        shift
    done
    shift
    flags=$(usable_unshare_flags "${alternatives[@]}") || { echo "SKIP: $reason"; exit 77; }
    export HALVANE_IN_NS=1
    exec unshare $flags "$0" "$@"
}
