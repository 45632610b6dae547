#include "istream.h"

namespace {

// Character tests. c is a byte 0 to 255 or source::eof, which is none of these.
inline bool
isspace(int c)
{
    return c == ' ' || unsigned(c - '\t') <= '\r' - '\t';
}

inline bool
isdigit(int c)
{
    return unsigned(c - '0') < 10;
}

inline bool
isoctal(int c)
{
    return unsigned(c - '0') < 8;
}

// hexdigit is the worth of c as a hexadecimal digit, or -1.
inline int
hexdigit(int c)
{
    if (isdigit(c))
        return c - '0';
    unsigned l = unsigned(c | 0x20) - 'a';
    return l < 6 ? int(l) + 10 : -1;
}

} // namespace

bool
istream::ipfx(int need)
{
    if (state != goodbit)
        return false;
    if (need == 0) {
        if (tie)
            tie();
        if (flags & skipws)
            eatwhite();
    }
    return state == goodbit;
}

void
istream::eatwhite()
{
    int c = sb.sgetc();
    while (isspace(c))
        c = sb.snextc();
    if (c == source::eof)
        state |= eofbit | failbit;
}

// nodigit records a converter that found no digit at c. End of input is
// worth ateof alongside eofbit; anything else is a plain failbit.
uint32_t
istream::nodigit(int c, uint8_t ateof)
{
    state |= c == source::eof ? eofbit | ateof : failbit;
    return 0;
}

// The converters take the digits of their base from c, the current character,
// on; they leave the first character that is no digit in place. Each step
// wraps modulo 2^32.
uint32_t
istream::getdec(int c)
{
    if (!isdigit(c))
        return nodigit(c, failbit);
    uint32_t v = 0;
    do {
        v = v * 10 + unsigned(c - '0');
        c = sb.snextc();
    } while (isdigit(c));
    return v;
}

uint32_t
istream::getoct(int c)
{
    if (!isoctal(c))
        return nodigit(c, badbit);
    uint32_t v = 0;
    do {
        v = v * 8 + unsigned(c - '0');
        c = sb.snextc();
    } while (isoctal(c));
    return v;
}

uint32_t
istream::gethex(int c)
{
    int d = hexdigit(c);
    if (d < 0)
        return nodigit(c, badbit);
    uint32_t v = 0;
    do {
        v = v * 16 + unsigned(d);
        d = hexdigit(sb.snextc());
    } while (d >= 0);
    return v;
}

// With no base fixed, a leading 0 chooses octal, 0x or 0X hexadecimal, and a
// 0 followed by anything else is the number 0, its follower left unread.
istream &
istream::operator>>(int32_t &n)
{
    if (!ipfx(0))
        return *this;
    int c = sb.sgetc();
    bool neg = c == '-';
    if (neg || c == '+')
        c = sb.snextc();
    uint32_t v = 0;
    uint8_t base = flags & basefield;
    if (base & hex)
        v = gethex(c);
    else if (base & oct)
        v = getoct(c);
    else if (base & dec || c != '0')
        v = getdec(c);
    else if (c = sb.snextc(); c == 'x' || c == 'X')
        v = gethex(sb.snextc());
    else if (isoctal(c))
        v = getoct(c);
    n = int32_t(neg ? 0u - v : v);
    return *this;
}

istream &
istream::operator>>(int16_t &n)
{
    int32_t v = 0;
    if (*this >> v)
        n = int16_t(v);
    return *this;
}
