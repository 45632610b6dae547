#include "istream.h"

namespace {

// Character tests. c is a byte 0 to 255 or source::eof, which is none of these.
// isspace tests first for what is above the blank, where every digit and sign lies.
inline bool
isspace(int c)
{
    return unsigned(c) <= ' ' && (c == ' ' || unsigned(c - '\t') <= '\r' - '\t');
}

// digit is the worth of c as a digit of base (8, 10 or 16), or -1.
template <unsigned base>
inline int
digit(int c)
{
    unsigned d = unsigned(c - '0');
    if constexpr (base > 10) {
        // Without a branch: whether a letter or a digit comes next is anyone's guess.
        unsigned l = unsigned(c | 0x20) - 'a';
        unsigned h = l < base - 10 ? l + 10 : base;
        d = d < 10 ? d : h;
    }
    return d < base ? int(d) : -1;
}

} // namespace

bool
istream::ipfx(int need)
{
    if (state != goodbit)
        return false;
    if (need == 0) {
        if (tie)
            tie->flush();
        if (flags & skipws)
            return eatwhite();
    }
    return true;
}

// eatwhite says whether a character other than whitespace follows.
bool
istream::eatwhite()
{
    source::cursor cur(sb);
    int c = cur.sgetc();
    while (isspace(c))
        c = cur.snextc();
    if (c != source::eof)
        return true;
    state |= eofbit | failbit;
    return false;
}

// convert is the converter of each base: it takes the digits of base from c,
// the current character, on, and leaves the first character that is no digit
// in place; each step wraps modulo 2^32. With no digit at all it takes
// nothing and adds failbit, or eofbit and ateof at the end of the input.
template <unsigned base>
uint32_t
istream::convert(source::cursor &cur, int c, uint8_t ateof)
{
    int d = digit<base>(c);
    if (d < 0) {
        state |= c == source::eof ? eofbit | ateof : failbit;
        return 0;
    }
    uint32_t v = 0;
    do {
        v = v * base + unsigned(d);
        d = digit<base>(cur.snextc());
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
    source::cursor cur(sb);
    int c = cur.sgetc();
    bool neg = c == '-';
    if (neg || c == '+')
        c = cur.snextc();
    uint8_t base = flags & basefield;
    if (base == 0) {
        if (c != '0') {
            base = dec;
        } else if (c = cur.snextc(); c == 'x' || c == 'X') {
            base = hex;
            c = cur.snextc();
        } else if (digit<8>(c) >= 0) {
            base = oct;
        }
    }
    uint32_t v = 0;
    if (base & hex)
        v = convert<16>(cur, c, badbit);
    else if (base & oct)
        v = convert<8>(cur, c, badbit);
    else if (base & dec)
        v = convert<10>(cur, c, failbit);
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
