#include "source.h"

#include "platform/platform.h"

#include <stddef.h>

// underflow runs when the reader meets a carriage return, at. One inside the
// block is stepped over; the one at lim means the block is used up, and the
// next is read. A block may hold nothing but carriage returns, so it goes on
// until it has a character, or the input has ended.
int
source::underflow(const unsigned char *at)
{
    pos = at;
    for (;;) {
        while (pos != lim && *pos == '\r')
            ++pos;
        if (pos != lim)
            return *pos;
        if (done)
            return eof;
        int32_t n = platform::read(buf, platform::block);
        if (n <= 0) {
            done = true;
            return eof;
        }
        unsigned char *end = buf + n;
        // The core has no C library of its own to include: the builtin
        // lets the compiler search as it knows best, or call the platform's
        // memchr (the C library's, or runtime/mem.cpp's where there is none).
        if (auto z = static_cast<unsigned char *>(__builtin_memchr(buf, 26, size_t(n)))) {
            end = z;
            done = true;
        }
        *end = mark;
        pos = buf;
        lim = end;
    }
}
