/*
 * Formats numbers and strings one character at a time through put, and flushes buffered bytes to
 * the platform.
 */
#include "ostream.h"

#include "platform/platform.h"

void
ostream::flush()
{
    if (n > 0 && !failed)
        failed = !platform::write(buf, n);
    // Emptied even after a failure, so unwritten bytes are dropped, not retried.
    n = 0;
}

ostream &
ostream::operator<<(int32_t v)
{
    // The magnitude in unsigned arithmetic, so that -2^31 has one too.
    uint32_t u = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
    // The largest magnitude, 2147483648, has ten digits.
    char digits[10];
    int k = 0;
    do {
        digits[k++] = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0)
        put('-');
    // Digits were stored lowest first: 120 as 0, 2, 1.
    while (k > 0)
        put(digits[--k]);
    osfx();
    return *this;
}

ostream &
ostream::operator<<(const char *s)
{
    while (*s)
        put(*s++);
    osfx();
    return *this;
}
