// Every 16-bit value, written by the C library's formatter in each base and
// both as a signed magnitude and as its unsigned bit pattern, reads back as
// itself through the 16-bit read.
#include "input/testing.h"
#include "platform/fake.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// All 65536 values go into one text and are read back in the same order by one reader, so a lost
// or extra number also shifts the comparisons after it.
void
roundtrip(const char *name, int (*format)(char *, size_t, int))
{
    SCOPED_TRACE(name);
    std::string text;
    for (int v = -32768; v <= 32767; ++v) {
        char b[32];
        format(b, sizeof b, v);
        text += b;
        // A multiple of 7 ends its line and any other value, negative remainders included, gets a
        // blank.
        text += v % 7 ? " " : "\r\n";
    }
    fake::reset();
    fake::sys.chunks = fake::blocks(text, platform::block);
    reader r;
    istream &in = r.in;
    int bad = 0;
    for (int v = -32768; v <= 32767; ++v) {
        // Reset each time, since a failed read stores nothing and a stale value could hide it.
        int16_t got = 0;
        in >> got;
        // Every mismatch is counted, but only the first five are reported.
        if (got != v && bad++ < 5)
            ADD_FAILURE() << "wrote " << v << ", read " << got;
    }
    EXPECT_EQ(in.rdstate(), istream::goodbit);
    EXPECT_EQ(bad, 0);
}

// The int result has room for 32768, the magnitude of -32768.
int
mag(int v)
{
    return v < 0 ? -v : v;
}

const char *
sign(int v)
{
    return v < 0 ? "-" : "";
}

TEST(Exhaustive, Decimal)
{
    roundtrip("signed", [](char *b, size_t n, int v) { return snprintf(b, n, "%d", v); });
    // The mask turns -1 into 65535, which the read must wrap back to -1.
    roundtrip("unsigned",
              [](char *b, size_t n, int v) { return snprintf(b, n, "%u", v & 0xffff); });
    roundtrip("plus", [](char *b, size_t n, int v) { return snprintf(b, n, "%+d", v); });
}

TEST(Exhaustive, Octal)
{
    roundtrip("signed",
              [](char *b, size_t n, int v) { return snprintf(b, n, "%s0%o", sign(v), mag(v)); });
    // Zero is written 00 here, so it reaches the octal converter.
    roundtrip("unsigned",
              [](char *b, size_t n, int v) { return snprintf(b, n, "0%o", v & 0xffff); });
}

TEST(Exhaustive, Hexadecimal)
{
    roundtrip("signed",
              [](char *b, size_t n, int v) { return snprintf(b, n, "%s0x%x", sign(v), mag(v)); });
    // The # flag adds 0X except to zero, which is written as a lone 0.
    roundtrip("unsigned",
              [](char *b, size_t n, int v) { return snprintf(b, n, "%#X", v & 0xffff); });
}

} // namespace
