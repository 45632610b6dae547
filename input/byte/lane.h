// The byte lane: the lane takes no digit, and the decimal converter takes
// every digit a byte at a time, in its own loop. The build picks this lane
// where words are narrower than 64 bits (i686, and MAXGAP.COM, where size
// comes first too), or the word lane in input/word/ (CMakeLists.txt).
#pragma once

#include <stdint.h>

namespace lane {

// The most digits that digits takes: none, and the converter never calls it.
constexpr unsigned most = 0;
// It is still declared, as the other lane's is: the converter names it in a
// branch that most = 0 discards, and a discarded branch must still compile.

// The lane reads nothing past the mark of a block's end.
constexpr unsigned reach = 0;

inline unsigned
digits(const unsigned char *, uint32_t &)
{
    return 0;
}

} // namespace lane
