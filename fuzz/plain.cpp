#include "plain.h"

namespace plain {
namespace {

constexpr int eof = -1;
constexpr unsigned eofbit = 0x01, failbit = 0x02, badbit = 0x04;

// The system: read calls over the chunks.
struct system {
    std::vector<std::string> chunks;
    int failread;
    size_t reads = 0;

    // read returns the bytes of one call, or false at the end or on a failure.
    bool read(std::string &got)
    {
        ++reads;
        if (failread != 0 && int(reads) >= failread)
            return false;
        if (chunks.empty())
            return false;
        std::string &c = chunks.front();
        got = c.substr(0, 512);
        c.erase(0, got.size());
        if (c.empty())
            chunks.erase(chunks.begin());
        return !got.empty();
    }
};

// Text mode over the system: carriage returns are dropped, the first byte
// 26 ends the input, and so does the end of the file or a failed read; once
// ended, nothing more is asked for.
struct text {
    explicit text(system &s) : sys(s) {}

    system &sys;
    std::string block;
    size_t at = 0;
    bool ended = false;

    int peek()
    {
        for (;;) {
            while (at < block.size() && block[at] == '\r')
                ++at;
            if (at < block.size())
                return static_cast<unsigned char>(block[at]);
            if (ended || !sys.read(block)) {
                ended = true;
                return eof;
            }
            at = 0;
            size_t z = block.find('\x1a');
            if (z != std::string::npos) {
                block.erase(z);
                ended = true;
            }
        }
    }
    void take() { ++at; }
};

bool
space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// worth is c's value as a digit, or 99 when it is no digit of any base.
unsigned
worth(int c)
{
    if (c >= '0' && c <= '9')
        return unsigned(c - '0');
    if (c >= 'a' && c <= 'f')
        return unsigned(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return unsigned(c - 'A' + 10);
    return 99;
}

// The reader, step by step as its rules say.
struct reader {
    explicit reader(system &s) : in(s) {}

    text in;
    unsigned state = 0;

    uint32_t convert(unsigned base, unsigned ateof)
    {
        int c = in.peek();
        if (worth(c) >= base) {
            state |= c == eof ? eofbit | ateof : failbit;
            return 0;
        }
        uint32_t v = 0;
        while (worth(c) < base) {
            v = v * base + worth(c);
            in.take();
            c = in.peek();
        }
        return v;
    }

    // read is the 16-bit read: false, the variable untouched, on a failure.
    bool read(int16_t &n)
    {
        if (state != 0)
            return false;
        int c;
        while (space(c = in.peek()))
            in.take();
        if (c == eof) {
            state |= eofbit | failbit;
            return false;
        }
        bool neg = c == '-';
        if (c == '-' || c == '+') {
            in.take();
            c = in.peek();
        }
        uint32_t v = 0;
        if (c != '0') {
            v = convert(10, failbit);
        } else {
            in.take();
            c = in.peek();
            if (c == 'x' || c == 'X') {
                in.take();
                v = convert(16, badbit);
            } else if (c >= '0' && c <= '7') {
                v = convert(8, badbit);
            }
        }
        if (state & (failbit | badbit))
            return false;
        if (neg)
            v = 0 - v;
        n = int16_t(uint16_t(v & 0xffff));
        return true;
    }
};

} // namespace

outcome
scan(std::vector<std::string> chunks, int failread)
{
    system sys{std::move(chunks), failread};
    reader r(sys);
    int16_t g, b, a;
    int32_t max = 0, result = -1;
    if (r.read(g)) {
        while (r.read(b) && r.read(a)) {
            if (a == 0) {
                result = max;
                break;
            }
            int32_t d = int32_t(a) - int32_t(b);
            if (b != 0 && (d < 0 ? -d : d) > max)
                max = d < 0 ? -d : d;
        }
    }
    outcome o{result, r.state, sys.reads, 0, 0};
    o.next = r.in.peek();
    o.allreads = sys.reads;
    return o;
}

} // namespace plain
