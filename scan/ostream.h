// ostream writes text to standard output through a 512-byte buffer, every line
// feed as a carriage return and a line feed. A failed write is sticky: from
// then on nothing more is written, and the stream tests false.
#pragma once

#include "input/istream.h"

#include <stdint.h>

class ostream : public tied {
public:
    static constexpr uint16_t size = 512;
    using buffer = unsigned char[size];

    // The stream writes through b, which it keeps for its whole life.
    constexpr explicit ostream(buffer &b) : tied{0, drainout}, buf(b) {}
    ostream(const ostream &) = delete;
    ostream &operator=(const ostream &) = delete;

    // Numbers go out in base 10, with a minus sign when negative and nothing else.
    ostream &operator<<(int32_t v);
    ostream &operator<<(const char *s);

    // flush (from tied) writes out what the buffer holds.
    explicit operator bool() const { return !failed; }

    // unitbuf flushes after every insertion; the stream set-up turns it on
    // when standard output is a character device.
    bool unitbuf = false;

private:
    void put(char c);
    static void drainout(tied &t);

    unsigned char *buf;
    bool failed = false;
};

// cout writes standard output.
extern ostream cout;
