#include "ostream.h"

// flush hands the buffer to the system. After a failed write the stream only
// drops what it is given.
void
ostream::flush()
{
    if (n == 0)
        return;
    if (!failed)
        failed = !platform::write(buf, n);
    n = 0;
}

// put adds c to the buffer, a line feed as a carriage return and a line feed,
// writing the buffer out whenever it is full.
void
ostream::put(char c)
{
    if (c == '\n')
        put('\r');
    if (n == platform::block)
        flush();
    buf[n++] = static_cast<unsigned char>(c);
}

ostream &
ostream::operator<<(int32_t v)
{
    // Backwards from the end, the magnitude in unsigned arithmetic, so that
    // -2^31 has one too.
    char text[12];
    char *p = text + sizeof text;
    *--p = '\0';
    uint32_t u = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0)
        *--p = '-';
    return *this << p;
}

ostream &
ostream::operator<<(const char *s)
{
    while (*s)
        put(*s++);
    if (unitbuf)
        flush();
    return *this;
}
