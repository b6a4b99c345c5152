#!/usr/bin/env bash
# `cmake --install` into a scratch DESTDIR: only bin/, share/ and the two firewall folders receive files;
# the desktop entry and the AppStream data pass their validators and carry the app id; every icon size is
# there at its size. Then the installed program runs from its place (bound over the install's bin folder in
# a mount and network namespace of its own) and keeps its lists in the user's configuration folder.
# Exits 77, for ctest's "skipped", when a part of it cannot run and nothing failed.
# Usage: install_test.sh BUILD_DIR PREFIX UFW_DIR FIREWALLD_DIR APP_ID ICON_SIZE...
set -uo pipefail
# The installed program must not reach the desktop of whoever runs the test (no_bus).
. "$(dirname "$0")/program_lib.sh"
build=$1 prefix=$2 ufw=$3 firewalld=$4 id=$5
shift 5
sizes=("$@")
[[ $firewalld = /* ]] || firewalld=$prefix/$firewalld

if [ "${HALVANE_IN_NS:-}" != 1 ]; then
    dest=$(mktemp -d)
    trap 'rm -rf "$dest"' EXIT
    DESTDIR=$dest cmake --install "$build" >"$dest.log" 2>&1 || { cat "$dest.log"; rm -f "$dest.log"; exit 1; }
    rm -f "$dest.log"

    outside=$(cd "$dest" && find . -type f | sed 's/^\.//' |
        grep -v -e "^$prefix/bin/" -e "^$prefix/share/" -e "^$ufw/" -e "^$firewalld/")
    [ -z "$outside" ] || fail "installed outside bin/, share/ and the firewall folders: $outside"
    [ "$(ls "$dest$prefix/bin")" = halvane ] && [ -x "$dest$prefix/bin/halvane" ] ||
        fail "bin/ holds more or less than the program: $(ls "$dest$prefix/bin")"
    [ -f "$dest$prefix/share/halvane/help.html" ] || fail "no help page in share/halvane"

    desktop=$dest$prefix/share/applications/$id.desktop
    metainfo=$dest$prefix/share/metainfo/$id.metainfo.xml
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
    for line in "Name=Halvane" "Exec=halvane %F" "Icon=$id" "Categories=Network;FileTransfer;"; do
        grep -qx "$line" "$desktop" || fail "desktop entry has no line $line"
    done
    grep -q '^MimeType=application/octet-stream;' "$desktop" || fail "desktop entry is offered for no files"

    # The file managers' "Share with Halvane": Dolphin's service menu is a desktop entry of KDE's own type
    # Service, whose MimeType and Actions keys desktop-file-validate knows only for applications; any
    # other complaint fails. Nemo's action file has no validator: its keys are checked here.
    menu=$dest$prefix/share/kio/servicemenus/$id.share.desktop
    complaints=$(desktop-file-validate "$menu" 2>&1 | grep -v -e 'key "MimeType" is present in group "Desktop Entry", but the type is "Service"' \
        -e 'key "Actions" is present in group "Desktop Entry", but the type is "Service"')
    [ -f "$menu" ] && [ -z "$complaints" ] || fail "Dolphin's service menu: ${complaints:-missing}"
    for line in "Type=Service" "Actions=shareWithHalvane;" "[Desktop Action shareWithHalvane]" \
                "Name=Share with Halvane" "Exec=halvane %F" "Icon=$id"; do
        grep -qxF "$line" "$menu" 2>/dev/null || fail "Dolphin's service menu has no line $line"
    done
    action=$dest$prefix/share/nemo/actions/halvane-share.nemo_action
    for line in "[Nemo Action]" "Name=Share with Halvane" "Exec=halvane %F" "Icon-Name=$id" \
                "Selection=notnone" "Extensions=nodirs;" "Quote=double"; do
        grep -qxF "$line" "$action" 2>/dev/null || fail "Nemo's action has no line $line"
    done
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    grep -q '<release version="1.0.0.1"' "$metainfo" || fail "metainfo has no release 1.0.0.1"

    for size in "${sizes[@]}"; do
        png=$dest$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        # A PNG begins with its 8-byte signature and the IHDR chunk: width and height, big-endian.
        header=$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')
        [ "${header:0:16}" = 89504e470d0a1a0a ] || { fail "no PNG icon at $size px"; continue; }
        width=$((16#${header:32:8})) height=$((16#${header:40:8}))
        [ "$width x $height" = "$size x $size" ] || fail "icon of ${size}x$size is $width x $height"
    done
    grep -q '<svg' "$dest$prefix/share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null || fail "no scalable icon"
    grep -qx 'ports=80,81/tcp' "$dest$ufw/halvane" || fail "ufw profile does not open 80 and 81/tcp"
    [ "$(grep -c '<port protocol="tcp" port="8[01]"/>' "$dest$firewalld/halvane.xml")" = 2 ] ||
        fail "firewalld service does not open 80 and 81/tcp"

    # The run from the install's own place, where only a private mount namespace lets the test put it.
    skipped=""
    if [ -d "$prefix/bin" ]; then
        if flags=$(usable_unshare_flags "${mount_net_flags[@]}"); then
            HALVANE_IN_NS=1 DEST=$dest unshare $flags "$0" "$build" "$prefix" "$ufw" "$firewalld" "$id" "${sizes[@]}" ||
                fail "installed run"
        else
            skipped="no mount and network namespace can be made here"
        fi
    else
        skipped="$prefix/bin does not exist"
    fi
    [ $failures -eq 0 ] || exit 1
    [ -z "$skipped" ] || { echo "SKIP: the installed run: $skipped"; exit 77; }
    echo PASS
    exit 0
fi

# Inside the namespaces: the installed program at $prefix/bin/halvane, run by a user whose
# configuration folder does not exist yet.
fail() { echo "FAIL (installed run): $*"; exit 1; }
mount --bind "$DEST$prefix/bin" "$prefix/bin" || fail "cannot bind the installed bin folder"
ip link set lo up || fail "loopback cannot be brought up"
home=$DEST/home/ann
mkdir -p "$home"
unset XDG_CONFIG_HOME
export HOME=$home QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$prefix/bin/halvane" >"$DEST/out" 2>&1 &
pid=$!
wait_for "curl -s -o /dev/null --max-time 1 http://127.0.0.1/ || ! kill -0 $pid 2>/dev/null" 30 ||
    { kill -KILL $pid; fail "no answer on port 80 (gave up waiting after 30 s)"; }
kill -0 $pid 2>/dev/null || { cat "$DEST/out"; fail "the program ended"; }
grep -qx "DBUS_SESSION_BUS_ADDRESS=$no_bus" <(tr '\0' '\n' <"/proc/$pid/environ") ||
    { kill -KILL $pid; fail "the installed program sees a session bus"; }
kill -TERM $pid
wait_for "! kill -0 $pid 2>/dev/null" 30 ||
    { kill -KILL $pid; fail "did not end after SIGTERM (gave up waiting after 30 s)"; }
wait $pid
lists=$home/.config/halvane
[ "$(stat -c %a "$lists" 2>/dev/null)" = 700 ] || fail "$lists is not a folder of mode 0700"
[ -f "$lists/file.txt" ] && [ ! -s "$lists/file.txt" ] || fail "no empty file.txt in $lists"
[ -f "$lists/user.txt" ] && [ ! -s "$lists/user.txt" ] || fail "no empty user.txt in $lists"
[ "$(ls "$prefix/bin")" = halvane ] || fail "the program wrote beside itself: $(ls "$prefix/bin")"
echo "installed run: lists in $lists"
