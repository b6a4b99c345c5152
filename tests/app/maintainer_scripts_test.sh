#!/usr/bin/env bash
# The package's postinst and prerm, made from their templates for a scratch copy of a program, run in the
# orders dpkg runs them: the capability is there after every sequence that leaves the package installed
# (installed, or an upgrade, removal or deconfiguration that failed after prerm had run), and gone after
# those that go on to remove or replace the file. Needs root and setcap/getcap; skipped (77) otherwise.
# Usage: maintainer_scripts_test.sh POSTINST_TEMPLATE PRERM_TEMPLATE
set -uo pipefail
declare -A templates=([postinst]=$1 [prerm]=$2)
[ "$(id -u)" = 0 ] || { echo "SKIP: needs root to set a file capability"; exit 77; }
if ! command -v setcap >/dev/null || ! command -v getcap >/dev/null; then
    echo "SKIP: setcap or getcap missing (libcap2-bin)"
    exit 77
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
program=$dir/halvane
cp "$(type -P true)" "$program"
setcap cap_net_bind_service=+ep "$program" 2>/dev/null ||
    { echo "SKIP: the file system of $dir holds no file capabilities"; exit 77; }
setcap -r "$program"
# What configure_file(@ONLY) makes of them for the package.
for script in postinst prerm; do
    sed "s|@HALVANE_INSTALLED_PROGRAM@|$program|g" "${templates[$script]}" >"$dir/$script"
    chmod +x "$dir/$script"
done
granted="$program cap_net_bind_service=ep"

# name | the calls after the package was configured, separated by ';' | whether the capability stays
cases=(
    "installed||yes"
    "upgrade that failed after the old prerm|prerm upgrade 1.1;postinst abort-upgrade 1.1|yes"
    "removal that failed after prerm|prerm remove;postinst abort-remove|yes"
    "replacement by a conflicting package that failed|prerm remove in-favour other 2.0;postinst abort-remove in-favour other 2.0|yes"
    "deconfiguration that failed|prerm deconfigure in-favour other 2.0 removing halvane 1.0;postinst abort-deconfigure in-favour other 2.0 removing halvane 1.0|yes"
    "removal|prerm remove|no"
    "upgrade, before the new files|prerm upgrade 1.1|no"
)
failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r name calls stays <<<"$case"
    setcap -r "$program" 2>/dev/null
    ok=yes
    "$dir/postinst" configure || ok="postinst configure exited with $?"
    IFS=';' read -ra steps <<<"$calls"
    for step in "${steps[@]}"; do
        read -ra words <<<"$step"
        "$dir/${words[0]}" "${words[@]:1}" || ok="'$step' exited with $?"
    done
    caps=$(getcap "$program")
    if [ "$stays" = yes ]; then
        [ "$caps" = "$granted" ] || ok="capability: '$caps', expected '$granted'"
    else
        [ -z "$caps" ] || ok="capability left: '$caps'"
    fi
    if [ "$ok" = yes ]; then
        echo "ok: $name"
    else
        echo "FAIL: $name: $ok"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ]
