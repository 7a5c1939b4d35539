#!/bin/sh
# Checks that a program carries the marks of Debian's hardening flags, and no library search
# path. Usage: check-hardening.sh PROGRAM
set -eu
program=$1
dynamic=$(readelf -dW "$program")
segments=$(readelf -lW "$program")
imports=$(nm -D --undefined-only "$program")
failures=0

# Each check: what is missing when it fails, then a command that succeeds when it is there.
while IFS='|' read -r missing check; do
    if ! sh -c "$check" sh "$dynamic" "$segments" "$imports"; then
        echo "check-hardening: $program: $missing" >&2
        failures=$((failures + 1))
    fi
done <<'CHECKS'
read-only relocations (-z relro)|printf '%s\n' "$2" | grep -q GNU_RELRO
symbols bound at load time (-z now)|printf '%s\n' "$1" | grep -Eq '\(FLAGS(_1)?\).*[ _]NOW'
position-independent executable|printf '%s\n' "$1" | grep -Eq '\(FLAGS_1\).*PIE'
stack protector (-fstack-protector-strong)|printf '%s\n' "$3" | grep -q __stack_chk_fail
no library search path (RPATH, RUNPATH)|! printf '%s\n' "$1" | grep -Eq '\((RPATH|RUNPATH)\)'
CHECKS
[ "$failures" -eq 0 ]
