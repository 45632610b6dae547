#include "scan.h"

// Flattened, to inline the whole reader at each read, where the build puts
// it in this unit (CMakeLists.txt, the one unit).
[[gnu::flatten]] int32_t
scan(istream &s)
{
    istream::batch in(s);
    int16_t lead, first, second;
    int32_t max = 0; // wide enough for 32767 - -32768
    if (!(in >> lead))
        return -1;
    for (;;) {
        if (!(in >> first >> second))
            return -1;
        if (second == 0)
            return max;
        if (first != 0) {
            int32_t d = second - first; // exact: the values are widened first
            if (d < 0)
                d = -d;
            if (max < d)
                max = d;
        }
    }
}
