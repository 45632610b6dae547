#!/bin/sh
# A program must stay within its ceiling of bytes.
#   size.sh FILE CEILING
set -u
size=$(wc -c <"$1")
echo "$(basename "$1"): $size bytes (at most $2)"
[ "$size" -le "$2" ] || { echo "FAIL: $size bytes, above the ceiling of $2"; exit 1; }
