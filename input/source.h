// source is the character source over standard input: it reads the input in
// blocks of at most 512 bytes and hands the reader one character at a time,
// with the text-mode rules applied. Every carriage return is removed, and the
// first byte 26 (Ctrl-Z) ends the input for good.
#pragma once

#include <stdint.h>

class source {
public:
    // eof is what sgetc returns at the end of the input; it is no byte.
    static constexpr int eof = -1;

    constexpr source() = default;
    source(const source &) = delete;
    source &operator=(const source &) = delete;

    // sgetc peeks at the current character without taking it.
    int sgetc() { return pos != end ? *pos : underflow(); }

    // snextc takes the current character and peeks at the next. The current
    // character must not be eof: callers take only what sgetc showed them.
    int snextc()
    {
        ++pos;
        return sgetc();
    }

private:
    int underflow();

    // Both start null, so the first sgetc reads the first block, and a source
    // at rest is all zeros: no initialised data in the program image.
    const unsigned char *pos = nullptr;
    const unsigned char *end = nullptr;
    bool done = false; // the input has ended; nothing more is read
    unsigned char buf[512] = {};
};
