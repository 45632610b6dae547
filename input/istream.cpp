#include "istream.h"

namespace {

// Character tests. c is a byte 0 to 255 or source::eof, which is none of these.
// isspace tests first for what is above the blank, where every digit and
// sign lies; end of input is below it.
inline bool
isspace(int c)
{
    return c <= ' ' && (c == ' ' || unsigned(c - '\t') <= '\r' - '\t');
}

// hexvalue holds the worth of each character as a hexadecimal digit, 16 for
// none, at c + 1 so that eof has a place too. It is worked out once, at
// start-up, into zero-initialised memory: the program image holds no table.
struct hexvalue {
    uint8_t at[257];

    hexvalue()
    {
        for (int c = -1; c < 256; ++c) {
            unsigned d = unsigned(c - '0');
            unsigned l = unsigned(c | 0x20) - 'a';
            at[c + 1] = uint8_t(d < 10 ? d : l < 6 ? l + 10 : 16);
        }
    }
} hex;

// digit is the worth of c as a digit of base (8, 10 or 16), or -1.
inline int
digit(int c, unsigned base)
{
    unsigned d = base > 10 ? hex.at[c + 1] : unsigned(c - '0');
    return d < base ? int(d) : -1;
}

} // namespace

// ipfx begins every extraction. When the stream is good it flushes the tied
// stream and skips whitespace, and it returns the character that the number
// begins with; eof means that the extraction goes no further, the stream
// having failed before or now.
int
istream::ipfx(source::cursor &cur)
{
    if (state != goodbit)
        return source::eof;
    tie->flush();
    return eatwhite(cur);
}

// eatwhite skips whitespace and returns the character after it. Only
// whitespace left is a failure.
int
istream::eatwhite(source::cursor &cur)
{
    int c = cur.sgetc();
    while (isspace(c))
        c = cur.snextc();
    if (c == source::eof)
        state |= eofbit | failbit;
    return c;
}

// convert is the converter of each base: it takes the digits of base from c,
// the current character, on, and leaves the first character that is no digit
// in place; each step wraps modulo 2^32. With no digit at all it takes
// nothing and adds failbit, or eofbit and ateof at the end of the input.
uint32_t
istream::convert(source::cursor &cur, int c, unsigned base, uint8_t ateof)
{
    int d = digit(c, base);
    if (d < 0) {
        state |= c == source::eof ? eofbit | ateof : failbit;
        return 0;
    }
    uint32_t v = 0;
    do {
        v = v * base + unsigned(d);
        d = digit(cur.snextc(), base);
    } while (d >= 0);
    return v;
}

// A leading 0 chooses octal, 0x or 0X hexadecimal, and a 0 followed by
// anything else is the number 0, its follower left unread: no converter runs
// for it. The end of the input where digits must begin is a failbit for the
// decimal converter, and a badbit for the other two.
istream &
istream::operator>>(int32_t &n)
{
    source::cursor cur(sb);
    int c = ipfx(cur);
    if (c == source::eof)
        return *this;
    bool neg = c == '-';
    c = cur.skip(neg || c == '+');
    uint32_t v = 0;
    if (c != '0')
        v = convert(cur, c, 10, failbit);
    else if (c = cur.snextc(); c == 'x' || c == 'X')
        v = convert(cur, cur.snextc(), 16, badbit);
    else if (digit(c, 8) >= 0)
        v = convert(cur, c, 8, badbit);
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
