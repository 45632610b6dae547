#!/bin/sh
# The DOS program must run on an i386: no instruction of a later processor
# (CMOV, MMX, SSE, CPUID, BSWAP and the like), nothing the disassembler does
# not know, and nothing that would need a GOT.
#   code.sh maxgap.elf
set -u
dis=$(objdump -d -m i8086 "$1") || exit 1
bad=$(printf '%s\n' "$dis" |
    grep -E -i 'cmov|xmm|ymm|%mm[0-7]|bswap|cmpxchg|xadd|cpuid|rdtsc|endbr|ud2|\(bad\)|_GLOBAL_OFFSET_TABLE_|@plt')
if [ -n "$bad" ]; then
    echo "instructions an i386 does not have:"
    printf '%s\n' "$bad" | head -20
    exit 1
fi
echo "$(printf '%s\n' "$dis" | grep -c '^ *[0-9a-f]*:') instructions, all for an i386"
