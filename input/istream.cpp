// The reader. One read, in the order it runs:
//
//   scan (scan/scan.cpp)        in >> b >> a, on a batch of cin
//   batch::operator>>(int16_t)  the 16-bit read: stores only after a success
//   batch::extract              the 32-bit extraction: sign, base, negation
//   batch::ipfx                 the state test and the flush of the tie
//   batch::eatwhite             the whitespace before the number
//   batch::convert<base>        the digits, through the lane (lane.h) for base 10
//   source::cursor              sgetc and snextc over the block in hand (source.h)
//   source::underflow           a carriage return stepped over, or the next block
//   platform::read              the system (platform/platform.h)
//
// The batch is the reader; the stream (istream.h) is its state at rest, which
// a batch takes in hand and gives back. The stream's own reads are each a
// batch of one.
//
// Every step down to the cursor is inlined into the scan, so that a number is
// read in one piece with the cursor and the state in registers; only the
// refill of the source and the flush of the tie are calls. What each device
// buys, in instructions a byte of the benchmark's 1 MB inputs, decimal and
// mixed, on x86-64, counted by callgrind on 2027-01-04: with all of them,
// GCC 12 11.18 and 12.06, clang 14 11.50 and 11.33. Without one, counted on
// 2026-12-24 on the reader before its word lane's tail changed, when all of
// them gave GCC 12 11.33 and 11.93, clang 14 11.71 and 11.45:
//                                                           GCC 12       clang 14
//   the one unit and flatten (CMakeLists.txt, scan.cpp)    15.70 15.38  16.61 15.74
//   always_inline on the steps                             11.28 12.00  20.17 17.61
//   the batch, not a stream read for each number           11.85 12.02  18.75 17.57
//   one blank before a number taken as it stands (eatwhite) 12.12 12.77  12.69 12.29
//   a digit after the sign taken as it stands (extract)    12.09 11.68  12.19 11.42
//   the word lane, eight digits at once (input/word/lane.h) 12.26 12.34  12.01 11.84
//   a lone carriage return stepped over in the cursor      11.71 11.67  12.26 11.87
//   noinline on underflow and flush (source.h, ostream.h)  11.99 11.97  12.38 12.01
// always_inline pays with clang alone; GCC inlines the steps as well without
// it. The sign's device and the lone carriage return's each cost GCC's
// mixed input about a quarter of an instruction a byte, and pay more than
// that on decimal input, the usual kind. These are the counts the other
// files cite.
//
// Taking a byte as it stands. sgetc is the only way to see a character: a
// carriage return is never the reader's, and one marks the end of each block
// too. A step may instead read the byte at the cursor, or past it, as it
// stands, and move the cursor over it, but only where the byte's class
// excludes a carriage return: a byte above the blank, a digit. Where the
// class admits one (whitespace, any byte at all), it asks sgetc. The steps
// below that do so cite this rule as "as it stands".
#include "istream.h"

#include "lane.h"

namespace {

// Character tests. c is a byte 0 to 255 or source::eof, which is none of these.
// Their names are the reader's own, none of the C library's, which a unit
// that includes a system header would make ambiguous. white tests first for
// what is above the blank, where every digit and sign lies; end of input is
// below it.
inline bool
white(int c)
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

// digit is the worth of c as a digit of base (8, 10 or 16); base or more
// when c is none.
template <unsigned base>
inline unsigned
digit(int c)
{
    return base > 10 ? hex.at[c + 1] : unsigned(c - '0');
}

} // namespace

// ipfx begins every extraction. When the stream is good it flushes the tied
// stream and skips whitespace, and it returns the character that the number
// begins with; eof means that the extraction goes no further, the stream
// having failed before or now.
[[gnu::always_inline]] inline int
istream::batch::ipfx()
{
    if (state != goodbit)
        return source::eof;
    if (tie->pending())
        tie->flush();
    return eatwhite();
}

// eatwhite skips whitespace and returns the character after it. Only
// whitespace left is a failure.
[[gnu::always_inline]] inline int
istream::batch::eatwhite()
{
    int c = cur.sgetc();
    // Most often one blank stands between two numbers: it is taken first,
    // and when the byte after it is above the blank, that is the number's
    // first character, taken as it stands (no carriage return, so not the
    // end of the block either, and no whitespace).
    if (c == ' ') {
        const unsigned char *q = cur.at() + 1;
        if (*q > ' ') {
            cur.moveto(q);
            return *q;
        }
        c = cur.snextc();
    }
    while (white(c))
        c = cur.snextc();
    if (c == source::eof)
        state |= eofbit | failbit;
    return c;
}

// convert is the converter of each base: it takes the digits of base from c,
// the current character, on, and leaves the first character that is no digit
// in place; each step wraps modulo 2^32. With no digit at all it takes
// nothing and adds failbit, or eofbit and ateof at the end of the input. One
// for each base, each inlined at its one call.
template <unsigned base>
[[gnu::always_inline]] inline uint32_t
istream::batch::convert(int c, iostate ateof)
{
    unsigned d = digit<base>(c);
    if (d >= base) {
        state |= c == source::eof ? eofbit | ateof : failbit;
        return 0;
    }
    // The decimal converter's lane, where the build has one, takes the first
    // digits at once, as they stand, and leaves the cursor on the byte after
    // them.
    uint32_t v = d;
    if constexpr (base == 10 && lane::most > 0) {
        const unsigned char *q = cur.at();
        unsigned n = lane::digits(q, v);
        q += n;
        cur.moveto(q);
        c = *q;
        if (c == '\r') {
            // A carriage return, most often a line's end: what stands behind
            // it is asked of sgetc here, as the loop would (half an
            // instruction a byte less than a pass through the loop). A digit
            // there is taken, and the loop reads on from it; anything else
            // ends the number.
            if ((d = digit<base>(cur.sgetc())) >= base)
                return v;
            v = v * base + d;
        } else if (n < lane::most) {
            // Fewer than its most: the run of digits ended there, and so did
            // the number.
            return v;
        } else {
            // Its most: more digits may follow; the loop reads on from the
            // last digit taken.
            cur.moveto(q - 1);
        }
    }
    // The loop is entered with the cursor on the last digit taken, whose
    // worth v already holds. The digits after it are read as they stand, on
    // a pointer of the loop's own, which the cursor then takes up. A
    // carriage return is no digit: only the byte that ends the run of digits
    // is asked of sgetc, for what stands behind it.
    for (;;) {
        const unsigned char *q = cur.at();
        for (;;) {
            c = *++q;
            if ((d = digit<base>(c)) >= base)
                break;
            v = v * base + d;
        }
        cur.moveto(q);
        if (c != '\r' || (d = digit<base>(cur.sgetc())) >= base)
            return v;
        v = v * base + d;
    }
}

// extract is the 32-bit extraction. A leading 0 chooses octal, 0x or 0X
// hexadecimal, and a 0 followed by anything else is the number 0, its
// follower left unread: no converter runs for it. The end of the input where
// digits must begin is a failbit for the decimal converter and a badbit for
// the hexadecimal one; the octal converter is only entered with an octal
// digit, so it never meets that end.
[[gnu::always_inline]] inline void
istream::batch::extract(int32_t &n)
{
    int c = ipfx();
    if (c == source::eof)
        return;
    bool neg = c == '-';
    // After the sign, a digit from 1 to 9 is the usual case: it is taken as
    // it stands; anything else is asked of sgetc.
    const unsigned char *q = cur.at() + (neg || c == '+');
    cur.moveto(q);
    c = *q;
    if (unsigned(c - '1') >= 9)
        c = cur.sgetc();
    uint32_t v = 0;
    if (c != '0')
        v = convert<10>(c, failbit);
    else if (c = cur.snextc(); c == 'x' || c == 'X')
        v = convert<16>(cur.snextc(), badbit);
    else if (digit<8>(c) < 8)
        v = convert<8>(c, badbit);
    n = int32_t(neg ? 0u - v : v);
}

istream::batch &
istream::batch::operator>>(int32_t &n)
{
    extract(n);
    return *this;
}

istream::batch &
istream::batch::operator>>(int16_t &n)
{
    int32_t v = 0;
    extract(v);
    if (*this)
        n = int16_t(v);
    return *this;
}

istream &
istream::operator>>(int32_t &n)
{
    batch(*this) >> n;
    return *this;
}

istream &
istream::operator>>(int16_t &n)
{
    batch(*this) >> n;
    return *this;
}
