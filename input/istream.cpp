#include "istream.h"

namespace {

// Character tests. c is a byte 0 to 255 or source::eof, which is none of these.
inline bool
isspace(int c)
{
    return c == ' ' || unsigned(c - '\t') <= '\r' - '\t';
}

// digit is the worth of c as a digit of base (8, 10 or 16), or -1.
inline int
digit(int c, unsigned base)
{
    unsigned d = unsigned(c - '0');
    if (d >= 10) {
        unsigned l = unsigned(c | 0x20) - 'a';
        d = l < 6 ? l + 10 : 16;
    }
    return d < base ? int(d) : -1;
}

inline bool
isoctal(int c)
{
    return digit(c, 8) >= 0;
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

// convert is the converter of each base: it takes the digits of base from c,
// the current character, on, and leaves the first character that is no digit
// in place; each step wraps modulo 2^32. With no digit at all it takes
// nothing and adds failbit, or eofbit and ateof at the end of the input.
uint32_t
istream::convert(int c, unsigned base, uint8_t ateof)
{
    int d = digit(c, base);
    if (d < 0) {
        state |= c == source::eof ? eofbit | ateof : failbit;
        return 0;
    }
    uint32_t v = 0;
    do {
        v = v * base + unsigned(d);
        d = digit(sb.snextc(), base);
    } while (d >= 0);
    return v;
}

// With no base fixed, a leading 0 chooses octal, 0x or 0X hexadecimal, and a
// 0 followed by anything else is the number 0, its follower left unread: no
// converter runs for it.
istream &
istream::operator>>(int32_t &n)
{
    if (!ipfx(0))
        return *this;
    int c = sb.sgetc();
    bool neg = c == '-';
    if (neg || c == '+')
        c = sb.snextc();
    uint8_t base = flags & basefield;
    if (base == 0) {
        if (c != '0') {
            base = dec;
        } else if (c = sb.snextc(); c == 'x' || c == 'X') {
            base = hex;
            c = sb.snextc();
        } else if (isoctal(c)) {
            base = oct;
        }
    }
    uint32_t v = 0;
    if (base & hex)
        v = convert(c, 16, badbit);
    else if (base & oct)
        v = convert(c, 8, badbit);
    else if (base & dec)
        v = convert(c, 10, failbit);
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
