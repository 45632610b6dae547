// istream reads numbers from a character source. Its state is a set of sticky
// bits: the first failure sets them, nothing clears them, and every read after
// it does nothing and leaves its variable as it was. Its format is fixed: it
// skips whitespace before a number, and each number picks its base, 8, 10 or
// 16, from its prefix.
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

    constexpr explicit istream(source::buffer &b) : sb(b) {}
    istream(const istream &) = delete;
    istream &operator=(const istream &) = delete;

    // The 16-bit read: the number, reduced modulo 65536, is stored only when
    // the read succeeded.
    istream &operator>>(int16_t &n);
    // The 32-bit extraction, on which the 16-bit read stands. It wraps modulo
    // 2^32 and stores whenever it got past ipfx, 0 after a failed conversion.
    istream &operator>>(int32_t &n);

    uint8_t rdstate() const { return state; }
    source &rdbuf() { return sb; }
    // The stream is good while none of failbit, badbit and hardfail is set.
    // eofbit never comes alone, so that is while no bit at all is set.
    explicit operator bool() const { return state == goodbit; }

    // tie is flushed before every extraction that starts good; the stream
    // set-up ties cin to cout. An untied reader points at an empty stream
    // that nothing is ever written to, so the test needs no null check.
    tied *tie = &untied;

private:
    static inline tied untied;

    // The steps of an extraction, all reading through the extraction's one
    // cursor.
    int ipfx(source::cursor &cur);
    int eatwhite(source::cursor &cur);
    uint32_t convert(source::cursor &cur, int c, unsigned base, uint8_t ateof);

    source sb;
    // A word, not a byte: a store to any byte might change a byte, as far as
    // the compiler knows, and it would test the state afresh after each one.
    uint32_t state = goodbit;
};

// cin reads standard input.
extern istream cin;
