#!/bin/sh
# Builds the Debian package into a scratch folder and checks it: lintian finds nothing to say,
# its contents are compressed with xz, the Qt libraries of the program and of its modules are
# among its dependencies and Qt's translations among its recommendations, its version is the
# newest in the changelog and the AppStream releases, the program, its modules, the desktop
# files, the icon in each size and the manual page are among its contents, each icon is as large
# as its folder says, whatis reads the manual page's NAME line whole, the program is hardened,
# and, unpacked, it starts under a virtual X server and shows its window "Form1".
# Usage: check-package.sh CPACK CPACK_CONFIG APP_ID VERSION CHANGELOG METAINFO
set -eu
cpack=$1 config=$2 id=$3 version=$4 changelog=$5 metainfo=$6
here=$(cd "$(dirname "$0")" && pwd)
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

# Every tag counts, the pedantic ones too; the package's own overrides say why they apply.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" \
    >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian reported tags"; }
if grep -E '^[EWIPX]: ' "$scratch/lintian.log"; then fail "lintian reported tags"; fi

# Compressed as Debian's own packages are: lintian says nothing about gzip.
ar t "$deb" | grep -qx data.tar.xz || fail "the package's contents are not compressed with xz"

# Lists package $2 in field $1 of the package, or fails.
has_relation() {
    relations=$(dpkg-deb --field "$deb" "$1")
    echo "$relations" | tr ',' '\n' | grep -Eq "^ *$2( |$)" || fail "$1 lacks $2: $relations"
}
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    has_relation Depends "$package"
done
# Qt's translations are recommended, not forced on minimal installs.
has_relation Recommends qt6-translations-l10n
if dpkg-deb --field "$deb" Depends | grep -q qt6-translations-l10n; then
    fail "Depends names qt6-translations-l10n, which is only recommended"
fi

[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
    fail "the package's version is not $version"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    fail "the newest entry of $changelog is not $version"
grep -m 1 '<release ' "$metainfo" | grep -q "version=\"$version\"" ||
    fail "the newest release in $metainfo is not $version"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
icons=usr/share/icons/hicolor
for file in usr/bin/squares usr/lib/squares/modules/printing.so usr/lib/squares/modules/svg.so \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$(basename "$metainfo") $icons/scalable/apps/$id.svg \
    $icons/16x16/apps/$id.png $icons/22x22/apps/$id.png $icons/24x24/apps/$id.png \
    $icons/32x32/apps/$id.png $icons/48x48/apps/$id.png $icons/64x64/apps/$id.png \
    $icons/128x128/apps/$id.png $icons/256x256/apps/$id.png \
    usr/share/man/man1/squares.1.gz usr/share/doc/squares/changelog.gz; do
    echo "$contents" | grep -qx "\./$file" || fail "the package lacks $file"
done

dpkg -x "$deb" "$scratch/unpacked"
for folder in "$scratch/unpacked/$icons"/*x*/; do
    size=$(basename "$folder")
    # A PNG's width and height are the two big-endian words from byte 16 on.
    drawn=$(od -An -tu1 -j16 -N8 "$folder/apps/$id.png" |
        awk '{ print $1 * 2^24 + $2 * 2^16 + $3 * 2^8 + $4 "x" $5 * 2^24 + $6 * 2^16 + $7 * 2^8 + $8 }')
    [ "$drawn" = "$size" ] || fail "the icon in $size is $drawn"
done
manual=$scratch/unpacked/usr/share/man/man1/squares.1.gz
name_line=$(lexgrog "$manual" | sed 's/^[^:]*: //')
[ "$name_line" = '"squares - table of squares y = x² for whole numbers x"' ] ||
    fail "whatis reads the manual page as $name_line"

program=$scratch/unpacked/usr/bin/squares
[ -x "$program" ] || fail "$program is not executable"
sh "$here/check-hardening.sh" "$program" || fail "the packaged program is not hardened"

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
