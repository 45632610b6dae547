// istream reads numbers from a character source. Its state is a set of sticky
// bits: the first failure sets them, nothing clears them, and every read after
// it does nothing and leaves its variable as it was.
#pragma once

#include "source.h"

#include <stdint.h>

// tied is what a reader sees of the output stream tied to it: the count of
// bytes waiting there, and how to write them out. The reader looks at the
// count itself, so that the usual case, nothing waiting, costs no call.
struct tied {
    uint16_t n = 0;                  // bytes waiting
    void (*drain)(tied &) = nullptr; // writes them out; called only when n > 0

    void flush()
    {
        if (n > 0)
            drain(*this);
    }
};

class istream {
public:
    // The state bits. eofbit never comes alone: every failure sets failbit or badbit.
    static constexpr uint8_t goodbit = 0x00;
    static constexpr uint8_t eofbit = 0x01;   // the input ended where a number had to begin
    static constexpr uint8_t failbit = 0x02;  // no number could be read
    static constexpr uint8_t badbit = 0x04;   // the input ended right after 0x
    static constexpr uint8_t hardfail = 0x80; // never set here, but counts as a failure

    // The format flags. With no base fixed, each number picks its base from
    // its prefix; a fixed base takes the digits as they come.
    static constexpr uint8_t skipws = 0x01;
    static constexpr uint8_t dec = 0x10;
    static constexpr uint8_t oct = 0x20;
    static constexpr uint8_t hex = 0x40;
    static constexpr uint8_t basefield = dec | oct | hex;

    constexpr explicit istream(source::buffer &b, uint8_t f = skipws) : sb(b), flags(f) {}
    istream(const istream &) = delete;
    istream &operator=(const istream &) = delete;

    // The 16-bit read: the number, reduced modulo 65536, is stored only when
    // the read succeeded.
    istream &operator>>(int16_t &n);
    // The 32-bit extraction, on which the 16-bit read stands. It wraps modulo
    // 2^32 and stores whenever it got past ipfx, 0 after a failed conversion.
    istream &operator>>(int32_t &n);

    // ipfx begins every extraction: it says whether the stream is good, and,
    // for need 0, first flushes the tied stream and skips whitespace.
    bool ipfx(int need);
    bool eatwhite();

    uint8_t rdstate() const { return state; }
    source &rdbuf() { return sb; }
    explicit operator bool() const { return (state & (failbit | badbit | hardfail)) == 0; }

    // tie is flushed before every extraction that starts good; the stream
    // set-up ties cin to cout.
    tied *tie = nullptr;

private:
    template <unsigned base> uint32_t convert(source::cursor &cur, int c, uint8_t ateof);

    source sb;
    uint8_t flags;
    uint8_t state = goodbit;
};

// cin reads standard input.
extern istream cin;
