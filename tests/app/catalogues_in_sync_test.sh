#!/usr/bin/env bash
# The catalogues hold exactly the texts the code marks for translation: lupdate run over the sources
# into copies of them must find nothing new and nothing gone. After a text changes, update them with
#   scripts/update-catalogues
# and translate what it marks unfinished.
set -euo pipefail
source_dir=$1
lupdate=$2
if [ ! -x "$lupdate" ]; then
    echo "lupdate not found (Debian package qt6-l10n-tools): skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/res/translations/halvane_*.ts "$work/"
LUPDATE="$lupdate" "$source_dir"/scripts/update-catalogues "$work"/halvane_*.ts >"$work/report" 2>&1 \
    || { cat "$work/report"; exit 1; }
status=0
for ts in "$source_dir"/res/translations/halvane_*.ts; do
    if ! diff -u "$ts" "$work/$(basename "$ts")"; then
        echo "$(basename "$ts") is not what lupdate makes of the sources (above: what it changed)"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every catalogue holds exactly the sources' texts"
exit $status
