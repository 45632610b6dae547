#!/bin/sh
# The core and the program's own files (input/, output/, scan/, but their
# tests) include no header of the system: only the compiler's own <stdint.h>
# and <stddef.h>, which the DOS build, with no C library, has too. A failure
# names the file and the line.
#   freestanding.sh SOURCE
set -u
cd "$1" || exit 1
found=$(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' input/*.cpp input/*.h input/*/*.h \
    output/*.cpp output/*.h scan/*.cpp scan/*.h | grep -v -e '_test\.cpp:' -e '^input/testing\.h:' |
    grep -v -e '<stdint\.h>' -e '<stddef\.h>')
[ -z "$found" ] && exit 0
echo "$found"
echo "FAIL: a system header in the core or the program (only <stdint.h> and <stddef.h>)"
exit 1
