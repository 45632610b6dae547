// A fuzz target for the reader and the scan, through the fake platform, built
// once for each lane. It compares the program with a plain reading of the
// same bytes (plain.cpp), written from the rules of the input, not from the
// reader: the scan's result, the state bits, the read calls and the byte
// left next must be the same, whole, a byte at a time, in random pieces and
// with a read call that fails. A fast path that goes wrong the same way under
// every delivery is caught so. It also checks what must hold for every input:
// - the state bits of a reader only ever gain bits, and a failed read leaves
//   its variable as it was; every run of reads comes to a failure in time;
// - the scan's result does not depend on how the bytes arrive (whole, a byte
//   at a time, in random pieces of up to 512), on carriage returns inserted
//   anywhere, on which whitespace separates the numbers, or on what follows
//   a blank after the terminating pair;
// - the result is -1 (no terminating pair) or between 0 and 65535, and after
//   a failed scan the reader's state bits do not depend on the above either.
#include "input/testing.h"
#include "plain.h"
#include "platform/fake.h"
#include "scan/scan.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using std::string;
using chunks = std::vector<string>;

// Not a check of the input, a property that failed: stop with a report.
#define require(cond)                                                                              \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            fprintf(stderr, "property failed: %s (line %d)\n", #cond, __LINE__);                   \
            abort();                                                                               \
        }                                                                                          \
    } while (0)

// A small generator seeded from the input, so that every run of an input is the same.
struct rng {
    uint64_t s;
    uint32_t next()
    {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(s >> 33);
    }
};

// result runs the scan over the chunks, with read call failread (from 1) and
// all after it failing when it is not 0, and compares it with the plain
// reading. It returns the result, or after a failed scan the reader's state
// bits, which must not depend on the chunks either.
int32_t
result(const chunks &c, int failread = 0)
{
    fake::reset();
    fake::sys.chunks = c;
    fake::sys.failread = failread;
    reader rd;
    istream &in = rd.in;
    int32_t r = scan(in);
    for (int n : fake::sys.reads)
        require(n == platform::block);
    plain::outcome want = plain::scan(c, failread);
    require(r == want.result);
    require(in.rdstate() == want.state);
    require(fake::sys.reads.size() == want.reads);
    require(in.rdbuf().sgetc() == want.next);
    require(fake::sys.reads.size() == want.allreads);
    return r < 0 ? -1 - int32_t(in.rdstate()) : r;
}

void
reads(const string &s)
{
    fake::reset();
    fake::sys.chunks = fake::whole(s);
    reader rd;
    istream &in = rd.in;
    int16_t v = 0x5a5a;
    istream::iostate state = in.rdstate();
    for (size_t k = 0; k <= s.size() + 1; ++k) {
        int16_t old = v;
        in >> v;
        require((in.rdstate() & state) == state);
        state = in.rdstate();
        if (!in) {
            require(v == old);
            in >> v; // and every later read too
            require(v == old && in.rdstate() == state);
            return;
        }
    }
    require(!"a read succeeded without taking a byte");
}

chunks
pieces(const string &s, rng &g)
{
    chunks c;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1 + g.next() % platform::block;
        c.push_back(s.substr(i, n));
        i += n;
    }
    return c;
}

bool
blank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\f');
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const string s(reinterpret_cast<const char *>(data), size);
    rng g{size};
    for (unsigned char c : s)
        g.s = g.s * 31 + c;

    reads(s);
    int32_t r = result(fake::whole(s));
    require(r >= -1 - 0xff && r <= 65535);
    require(result(fake::bytes(s)) == r);
    require(result(pieces(s, g)) == r);

    string crs;
    for (unsigned char c : s) {
        while (g.next() % 4 == 0)
            crs += '\r';
        crs += char(c);
    }
    require(result(pieces(crs, g)) == r);

    static const char blanks[] = {' ', '\t', '\n', '\v', '\f'};
    string other = s;
    for (char &c : other)
        if (blank(static_cast<unsigned char>(c)))
            c = blanks[g.next() % 5];
    require(result(fake::whole(other)) == r);

    if (r >= 0)
        require(result(pieces(s + " " + s, g)) == r);

    // A read call that fails, anywhere: the plain reading says what follows.
    chunks c = pieces(crs, g);
    result(c, int(1 + g.next() % (c.size() + 1)));
    return 0;
}
