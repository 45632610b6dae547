#include "scan.h"

// Flattened, to inline the whole reader at each read, where the build puts
// it in this unit (CMakeLists.txt, the one unit).
[[gnu::flatten]] int32_t
scan(istream &s)
{
    istream::batch in(s);
    int16_t g, b, a; // the leading value, and each pair: b before a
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
