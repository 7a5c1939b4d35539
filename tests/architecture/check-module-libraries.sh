#!/bin/sh
# Fails when the program links a part of Qt that one of its modules holds, so that loading it
# would cost every start, or when that module does not link it.
# Usage: check-module-libraries.sh PROGRAM MODULE LIBRARY [MODULE LIBRARY]...
set -eu
program=$1
shift

# The sonames that file $1 names as needed, one a line.
needed() {
    readelf -dW "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'
}

program_needs=$(needed "$program")
while [ $# -ge 2 ]; do
    module=$1 library=$2
    shift 2
    if echo "$program_needs" | grep -q "^$library\."; then
        echo "check-module-libraries: $program links $library, which $module holds" >&2
        exit 1
    fi
    needed "$module" | grep -q "^$library\." ||
        { echo "check-module-libraries: $module does not link $library" >&2; exit 1; }
done
[ $# -eq 0 ] || { echo "check-module-libraries: a module without its library: $1" >&2; exit 2; }
