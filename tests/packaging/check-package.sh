#!/bin/sh
# Builds the Debian package into a scratch folder and checks it: the Qt libraries among its
# dependencies, the program and the desktop files among its contents, and that the program
# unpacked from it starts under a virtual X server and shows its window "Form1".
# Usage: check-package.sh CPACK CPACK_CONFIG APP_ID
set -eu
cpack=$1 config=$2 id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

"$cpack" --config "$config" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
set -- "$scratch"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then fail "cpack made no single .deb: $*"; fi
deb=$1

depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | tr ',' '\n' | grep -Eq "^ *$library( |$)" ||
        fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
icons=usr/share/icons/hicolor
for file in usr/bin/squares usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml $icons/scalable/apps/$id.svg \
    $icons/32x32/apps/$id.png $icons/48x48/apps/$id.png $icons/64x64/apps/$id.png \
    $icons/128x128/apps/$id.png $icons/256x256/apps/$id.png; do
    echo "$contents" | grep -qx "\./$file" || fail "the package lacks $file"
done

dpkg -x "$deb" "$scratch/unpacked"
program=$scratch/unpacked/usr/bin/squares
[ -x "$program" ] || fail "$program is not executable"

# The program must show its window within about 10 s and keep running until stopped.
# shellcheck disable=SC2016 # the inner shell expands $1 and $pid
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    "$1" & pid=$!
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || { echo "squares ended before showing Form1" >&2; exit 1; }
        if xwininfo -root -tree 2>/dev/null | grep -q "\"Form1\""; then
            kill $pid
            exit 0
        fi
        sleep 0.1
    done
    kill $pid
    echo "no window Form1 within 10 s" >&2
    exit 1
' sh "$program" || fail "the unpacked program did not show its window"
