// ostream writes text to standard output through a 512-byte buffer, every line
// feed as a carriage return and a line feed. A failed write is sticky: from
// then on nothing more is written, and the stream tests false.
#pragma once

#include <stdint.h>

class ostream {
public:
    constexpr ostream() = default;
    ostream(const ostream &) = delete;
    ostream &operator=(const ostream &) = delete;

    // Numbers go out in base 10, with a minus sign when negative and nothing else.
    ostream &operator<<(int32_t v);
    ostream &operator<<(const char *s);

    // flush writes out what the buffer holds.
    void flush();

    explicit operator bool() const { return !failed; }

    // unitbuf flushes after every insertion; the stream set-up turns it on
    // when standard output is a character device.
    bool unitbuf = false;

private:
    void put(char c);

    uint16_t n = 0;
    bool failed = false;
    unsigned char buf[512] = {};
};

// cout writes standard output.
extern ostream cout;
