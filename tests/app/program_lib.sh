# Shared by the shell tests that run the program as a process. Source it first: it ends the test as
# skipped (77) when a tool it needs was not found at configure time (HALVANE_MISSING_TOOLS), and sets
# `failures` to 0.
# fail MESSAGE: counts a failure and says it, with $test_name when set.
# now_ms: the time in milliseconds.
# wait_for CONDITION: polls the shell condition until it holds, at most 20 s; false when it never did.
# The 20 s are a deadline that fails the test, never a figure that is asserted.
if [ -n "${HALVANE_MISSING_TOOLS:-}" ]; then
    echo "SKIP: not found when the build was configured: $HALVANE_MISSING_TOOLS"
    exit 77
fi
failures=0
fail() { echo "FAIL${test_name:+ [$test_name]}: $*"; failures=$((failures + 1)); }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
wait_for() {
    local deadline=$(( $(now_ms) + 20000 ))
    until eval "$1"; do
        [ "$(now_ms)" -lt $deadline ] || return 1
        sleep 0.02
    done
}
