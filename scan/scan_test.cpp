// The scan over whole inputs: the result, or -1 when the input gives out
// before the terminating pair.
#include "input/testing.h"
#include "platform/fake.h"
#include "scan/scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct row {
    std::string in;
    int32_t max;
};

const row rows[] = {
    {"7 0 0", 0},
    {"7 9 0", 0},
    {"0 4 1 0 0", 3},
    {"1 0 6 2 5 3 0", 3},
    {"1 5 5 0 0", 0},
    {"1 -3 -7 0 0", 4},
    {"1 -5 5 0 0", 10},
    {"1 -32768 -1 0 0", 32767},
    {"1 1 10 20 2 5 5 0 0", 18},
    {"1 5 65536", 0},
    {"1\n\n1\n10 20\n2\n\n5 5 0\n0\n", 18},
    // Differences beyond 16 bits count at their true size.
    {"1 -20000 20000 0 0", 40000},
    {"1 -32768 32767 0 0", 65535},
    {"1 32767 -32768 0 0", 65535},
    {"1 0x7fff 0x8000 0 0", 65535},
    // The input ends or goes wrong before the terminating pair.
    {"", -1},
    {"5", -1},
    {"1 2", -1},
    {"1 2 3", -1},
    {"1 2 3 4 x 0", -1},
    {"x 0 0", -1},
    {"1 2 3 0x", -1},
};

TEST(Scan, Results)
{
    for (const row &r : rows) {
        SCOPED_TRACE("input \"" + r.in + "\"");
        fake::reset();
        fake::sys.chunks = fake::bytes(r.in);
        reader rd;
        EXPECT_EQ(scan(rd.in), r.max);
    }
}

// The scan stops right after the terminating pair: what follows it is never taken.
TEST(Scan, NothingReadPastTheEnd)
{
    fake::reset();
    fake::sys.chunks = {"1 2 3 4 0", " \xff\x01 junk"};
    reader r;
    istream &in = r.in;
    EXPECT_EQ(scan(in), 1);
    EXPECT_EQ(in.rdstate(), istream::goodbit);
    EXPECT_EQ(in.rdbuf().sgetc(), ' ');
}

} // namespace
