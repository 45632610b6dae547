// istream reads numbers from a character source. Its state is a set of sticky
// bits: the first failure sets them, nothing clears them, and every read after
// it does nothing and leaves its variable as it was. Its format is fixed: it
// skips whitespace before a number, and each number picks its base, 8, 10 or
// 16, from its prefix.
#pragma once

#include "output/ostream.h"
#include "source.h"

#include <stdint.h>

class istream {
public:
    // The state, and its bits. A word, not a byte: a store through any byte
    // pointer might change a byte, as far as the compiler knows, and it would
    // test the state afresh after each one. eofbit never comes alone: every
    // failure sets failbit or badbit.
    using iostate = unsigned;
    static constexpr iostate goodbit = 0x00;
    static constexpr iostate eofbit = 0x01;   // the input ended where a number had to begin
    static constexpr iostate failbit = 0x02;  // no number could be read
    static constexpr iostate badbit = 0x04;   // the input ended right after 0x
    static constexpr iostate hardfail = 0x80; // never set here, but counts as a failure

    // The stream reads through b, which it keeps for its whole life, and
    // flushes tie before every extraction that starts good.
    constexpr istream(source::buffer &b, ostream &tie) : sb(b), tie(&tie) {}
    istream(const istream &) = delete;
    istream &operator=(const istream &) = delete;

    // The 16-bit read: the number, reduced modulo 65536, is stored only when
    // the read succeeded.
    istream &operator>>(int16_t &n);
    // The 32-bit extraction, on which the 16-bit read stands. It wraps modulo
    // 2^32 and stores whenever it got past ipfx, 0 after a failed conversion.
    istream &operator>>(int32_t &n);
    iostate rdstate() const { return state; }
    source &rdbuf() { return sb; }
    // The stream is good while none of failbit, badbit and hardfail is set.
    // eofbit never comes alone, so that is while no bit at all is set.
    explicit operator bool() const { return state == goodbit; }

    // A batch is a run of reads from the stream with its state, its tie and
    // its position in hand, which it gives back when it ends; the stream's
    // own reads are each a batch of one. Declared as a local, its members
    // all inline, it lives in registers: after a good read the next one is
    // known to start good, and the position is not written back after every
    // number. The stream itself is not to be read while a batch is open.
    class batch {
    public:
        explicit batch(istream &s) : in(s), cur(s.sb), tie(s.tie), state(s.state) {}
        ~batch() { in.state = state; }
        batch(const batch &) = delete;
        batch &operator=(const batch &) = delete;
        // The reads, as the stream's.
        batch &operator>>(int16_t &n);
        batch &operator>>(int32_t &n);
        explicit operator bool() const { return state == goodbit; }

    private:
        // The 32-bit extraction and its steps.
        void extract(int32_t &n);
        int ipfx();
        int eatwhite();
        template <unsigned base> uint32_t convert(int c, iostate ateof);
        istream &in;
        source::cursor cur;
        ostream *tie;
        iostate state;
    };

private:
    source sb;
    ostream *tie;
    iostate state = goodbit;
};
