# Shared by the shell tests that run the program as a process. Source it first: it ends the test as
# skipped (77) when a tool it needs was not found at configure time (HALVANE_MISSING_TOOLS), and sets
# `failures` to 0.
# fail MESSAGE: counts a failure and says it, with $test_name when set.
# now_ms: the time in milliseconds.
# wait_for CONDITION: polls the shell condition until it holds, at most 20 s; false when it never did.
# sanitizer_env: NAME=VALUE words of the sanitizers' options that are set, for a program started with a
# cleared environment (env -i): a sanitizer build without them reports what the uninstrumented Qt does.
# The 20 s are a deadline that fails the test, never a figure that is asserted.
if [ -n "${HALVANE_MISSING_TOOLS:-}" ]; then
    echo "SKIP: not found when the build was configured: $HALVANE_MISSING_TOOLS"
    exit 77
fi
failures=0
sanitizer_env=()
for name in ASAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && sanitizer_env+=("$name=${!name}")
done
fail() { echo "FAIL${test_name:+ [$test_name]}: $*"; failures=$((failures + 1)); }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
wait_for() {
    local deadline=$(( $(now_ms) + 20000 ))
    until eval "$1"; do
        [ "$(now_ms)" -lt $deadline ] || return 1
        sleep 0.02
    done
}
