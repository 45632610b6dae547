// The decimal converter's lane on a machine with 64-bit words: the first
// digits of a number, up to eight, read in one word and their worth worked
// out in three multiplications, with no branch on how many there are. The
// build picks this lane or the one in input/byte/.
#pragma once

#include <stdint.h>

namespace lane {

// The most digits that digits takes.
constexpr unsigned most = 8;

// How many bytes past the mark of a block's end the lane may read: eight
// from a digit just before the mark reach six past it. The character
// source's buffer holds them.
constexpr unsigned reach = 6;

// digits takes the run of decimal digits that begins at p, where a digit
// stands, eight at most, returns how many it took, and puts their worth in
// v. It reads the eight bytes from p on, whatever they are: a carriage
// return, the mark of a block's end among them, is no digit and stops the
// run.
[[gnu::always_inline]] inline unsigned
digits(const unsigned char *p, uint32_t &v)
{
    constexpr uint64_t ones = 0x0101010101010101;
    // The bytes in the order they stand, the first the lowest, on any machine.
    uint64_t x;
    __builtin_memcpy(&x, p, sizeof x);
    if constexpr (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
        x = __builtin_bswap64(x);
    // Less 0x30, a digit is a byte of 0 to 9, which 0x76 more leaves below
    // 0x80. The first byte that is no digit has its high bit set one way or
    // the other; what it borrows or carries reaches only the bytes after it,
    // which do not count.
    uint64_t t = x - 0x30 * ones;
    uint64_t stops = ((t + 0x76 * ones) | t) & 0x80 * ones;
    unsigned n = stops ? unsigned(__builtin_ctzll(stops)) / 8 : 8;
    // The n digits moved up to the top, so that they are the last of eight
    // and the ones before them zeros: the digits d0 (the first) to d7.
    uint64_t d = t << (8 * (8 - n));
    // Pairs: byte i becomes 10 di + di+1, so that bytes 0, 2, 4 and 6 hold
    // the pairs p0 to p3, each below 100.
    d = d * 10 + (d >> 8);
    // All eight: the upper half of
    //   (p0 + p2 2^32)(100 + 10^6 2^32) + (p1 + p3 2^32)(1 + 10^4 2^32)
    // is p0 10^6 + p1 10^4 + p2 100 + p3, the worth of the digits; the lower
    // halves, 100 p0 and p1, carry nothing into it.
    d = ((d & 0x000000ff000000ff) * (100 + (1000000ull << 32)) +
         ((d >> 16) & 0x000000ff000000ff) * (1 + (10000ull << 32))) >>
        32;
    v = uint32_t(d);
    return n;
}

} // namespace lane
