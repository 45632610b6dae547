#!/bin/sh
# MAXGAP.COM must stay within its ceiling of bytes.
#   size.sh MAXGAP.COM CEILING
set -u
size=$(wc -c <"$1")
echo "MAXGAP.COM: $size bytes (at most $2)"
[ "$size" -le "$2" ] || { echo "FAIL: $size bytes, above the ceiling of $2"; exit 1; }
