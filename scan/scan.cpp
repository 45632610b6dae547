// The scan: the leading value, then the pairs up to the terminating pair,
// and the greatest difference of those that count.
#include "scan.h"

// The scan is flattened, so that the whole read of a number, down to each
// character, is inlined at each of its three reads. flatten reaches the
// reader's steps only where they are in the same translation unit, as the
// build puts them (CMakeLists.txt); MAXGAP.COM, built for size, links the
// core as it is and goes without (dos/toolchain.cmake says what it would
// cost).
[[gnu::flatten]] int32_t
scan(istream &s)
{
    istream::batch in(s);
    int16_t g, b, a;
    int32_t max = 0; // wide enough for 32767 - -32768
    if (!(in >> g))
        return -1;
    for (;;) {
        if (!(in >> b >> a))
            return -1;
        if (a == 0)
            return max;
        if (b != 0) {
            int32_t d = a - b; // exact: the values are widened first
            if (d < 0)
                d = -d;
            if (max < d)
                max = d;
        }
    }
}
