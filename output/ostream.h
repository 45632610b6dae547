// ostream writes text to standard output through a buffer of one block, every
// line feed as a carriage return and a line feed. A failed write is sticky:
// from then on nothing more is written, and the stream tests false. The whole
// state of the stream is here.
#pragma once

#include "platform/platform.h"

#include <stdint.h>

class ostream {
public:
    using buffer = unsigned char[platform::block];

    // The stream writes through b, which it keeps for its whole life.
    constexpr explicit ostream(buffer &b) : buf(b) {}
    ostream(const ostream &) = delete;
    ostream &operator=(const ostream &) = delete;

    // Numbers go out in base 10, with a minus sign when negative and nothing else.
    ostream &operator<<(int32_t v);
    ostream &operator<<(const char *s);

    // pending says whether bytes wait in the buffer. A reader tied to the
    // stream asks it before every read, so it is inline and the usual answer,
    // no, costs no call.
    bool pending() const { return n != 0; }
    // flush writes out what the buffer holds, if anything. Out of line even
    // where flatten reaches it (scan.cpp): the tie asks for it before every
    // read, and inlined there it would crowd the reads' fast path.
    [[gnu::noinline]] void flush();

    explicit operator bool() const { return !failed; }

    // unitbuf flushes after every insertion; the stream set-up turns it on
    // when standard output is a character device.
    bool unitbuf = false;

private:
    void put(char c);

    unsigned char *buf;
    uint16_t n = 0; // bytes waiting in buf
    bool failed = false;
};
