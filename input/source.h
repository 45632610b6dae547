// source is the character source over standard input: it asks the system for
// the input a block at a time and hands the reader one character at a time,
// with the text-mode rules applied. Every carriage return is removed, and the
// first byte 26 (Ctrl-Z) ends the input for good.
#pragma once

#include "lane.h"
#include "platform/platform.h"

#include <stdint.h>

class source {
public:
    // eof is what sgetc returns at the end of the input; it is no byte.
    static constexpr int eof = -1;
    // A block, the byte after it that marks its end, and the bytes past
    // that mark which the decimal converter's lane may read.
    using buffer = unsigned char[platform::block + 1 + lane::reach];

    // The source reads into b, which it keeps for its whole life.
    constexpr explicit source(buffer &b) : buf(b) {}
    source(const source &) = delete;
    source &operator=(const source &) = delete;

    // A cursor reads the source through a copy of its position, which the
    // compiler can keep in a register; it puts the position back before it
    // refills and when it goes. The reader reads through one.
    class cursor {
    public:
        explicit cursor(source &s) : sb(s), p(s.pos) {}
        ~cursor() { sb.pos = p; }

        // sgetc peeks at the current character without taking it. A
        // carriage return is never the reader's: at one, underflow steps
        // over it, or, at the one that marks the end of the block, reads the
        // next block.
        int sgetc()
        {
            int c = *p;
            return c != '\r' ? c : slow();
        }

        // snextc takes the current character and peeks at the next. The
        // current character must not be eof: callers take only what sgetc
        // showed them.
        int snextc()
        {
            ++p;
            return sgetc();
        }

        // at is where the current character stands, and moveto(q) moves on
        // to q in the same block; the bytes it passes must all be the
        // reader's, no carriage returns among them. Between the two a caller
        // may read the bytes as they stand, a carriage return included,
        // which it must then ask sgetc about (the rule is stated once, at
        // the head of istream.cpp).
        const unsigned char *at() const { return p; }
        void moveto(const unsigned char *q) { p = q; }

    private:
        int slow()
        {
            // A lone carriage return inside the block, a line's end most
            // often, is stepped over here, without a call.
            if (p != sb.lim && p[1] != '\r')
                return *++p;
            int c = sb.underflow(p);
            p = sb.pos;
            return c;
        }

        source &sb;
        const unsigned char *p;
    };

    // sgetc on the source itself: what the next read will begin with.
    int sgetc() { return cursor(*this).sgetc(); }

private:
    // Out of line even where flatten reaches it (scan.cpp): inlined into
    // each of the scan's reads, the refill would crowd their fast path.
    [[gnu::noinline]] int underflow(const unsigned char *at);

    // The mark: the carriage return that ends the input in hand, *lim, so
    // that the path through sgetc needs no test of its own for the end of
    // the block. Before the first block, pos and lim point at this one.
    static constexpr unsigned char mark = '\r';

    // The input in hand runs from pos to lim.
    unsigned char *buf;
    const unsigned char *pos = &mark;
    const unsigned char *lim = &mark;
    bool done = false; // the input has ended; nothing more is read
};
