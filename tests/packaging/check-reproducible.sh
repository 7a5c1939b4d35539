#!/bin/sh
# Builds the Debian package twice, as make package does, from two copies of the committed tree
# in two folders of different paths, without the tests and the benchmarks, and fails unless the
# two packages are the same bytes; then it names the files inside that differ.
# Usage: check-reproducible.sh [JOBS]
set -eu
jobs=${1:-$(nproc)}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for copy in one the-second-copy; do
    mkdir -p "$scratch/$copy/squares"
    git -C "$root" archive HEAD | tar -x -C "$scratch/$copy/squares"
    make -C "$scratch/$copy/squares" package JOBS="$jobs" \
        CONFIGURE_FLAGS="-DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
        >"$scratch/$copy.log" 2>&1 || { cat "$scratch/$copy.log"; exit 1; }
done

set -- "$scratch"/one/squares/build/package/*.deb
first=$1
second=$scratch/the-second-copy/squares/build/package/$(basename "$first")
if cmp -s "$first" "$second"; then
    echo "check-reproducible: $(basename "$first") came out the same twice"
    exit 0
fi
echo "check-reproducible: the two builds of $(basename "$first") differ:" >&2
for deb in "$first" "$second"; do
    mkdir "$deb.parts"
    (cd "$deb.parts" && ar x "$deb" && mkdir data control && tar -xf data.tar.* -C data &&
        tar -xf control.tar.* -C control)
done
diff -r "$first.parts" "$second.parts" >&2 || true
exit 1
