#!/bin/sh
# After make check: each test that was skipped, and why, from the list the
# configure made (cmake/tests.cmake, skip_test); CTest shows only that it was.
# The packages the reasons name are put in one apt-get line.
#   skips.sh LIST
set -u
[ -s "$1" ] || exit 0
echo "skipped, and why:"
sed 's/^/  /' "$1"
packages=$(sed -n 's/.*(Debian: \([^)]*\)).*/\1/p' "$1" | sort -u | tr '\n' ' ')
[ -z "$packages" ] || echo "to run them, as root: apt-get install ${packages% }"
