// The reader, row by row: the bytes of the input, then for each read in turn
// the value it leaves in the variable, the state after it, and the character
// that sgetc shows next. Every row runs under several ways of delivering the
// same bytes, which must not change anything.
#include "input/istream.h"
#include "platform/fake.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using std::string;

constexpr int keep = 1 << 20; // the read leaves the variable as it was
constexpr int E = source::eof;
constexpr uint8_t G = istream::goodbit;
constexpr uint8_t EF = istream::eofbit | istream::failbit;
constexpr uint8_t F = istream::failbit;
constexpr uint8_t EB = istream::eofbit | istream::badbit;

struct step {
    int value;
    uint8_t state;
    int next;
};

struct row {
    string in;
    std::vector<step> steps;
};

const string crs(1500, '\r');

const row rows[] = {
    // Octal after a leading 0.
    {"010", {{8, G, E}}},
    {"017", {{15, G, E}}},
    {"0012", {{10, G, E}}},
    {"007", {{7, G, E}}},
    {"-010", {{-8, G, E}}},
    {"08", {{0, G, '8'}, {8, G, E}}},
    {"0019", {{1, G, '9'}, {9, G, E}}},
    {"-08", {{0, G, '8'}, {8, G, E}}},
    {"0a", {{0, G, 'a'}, {keep, F, 'a'}}},
    {"0", {{0, G, E}, {keep, EF, E}}},
    // Hexadecimal after 0x or 0X.
    {"0x1f 0X1F 0x1F", {{31, G, ' '}, {31, G, ' '}, {31, G, E}}},
    {"0xffff", {{-1, G, E}}},
    {"0x8000", {{-32768, G, E}}},
    {"0x10000", {{0, G, E}}},
    {"-0x10", {{-16, G, E}}},
    {"0xAbCdEf", {{-12817, G, E}}},
    {"0x ", {{keep, F, ' '}, {keep, F, ' '}}},
    {"0xg", {{keep, F, 'g'}}},
    {"0x", {{keep, EB, E}}},
    {"-0X", {{keep, EB, E}}},
    {"0x\r", {{keep, EB, E}}},
    // Signs.
    {"+5 +0", {{5, G, ' '}, {0, G, E}}},
    {"12-3", {{12, G, '-'}, {-3, G, E}}},
    {"5+5", {{5, G, '+'}, {5, G, E}}},
    {"0-1", {{0, G, '-'}, {-1, G, E}}},
    {"- 5", {{keep, F, ' '}, {keep, F, ' '}}},
    {"+-5", {{keep, F, '-'}}},
    {"--5", {{keep, F, '-'}}},
    {"-", {{keep, EF, E}}},
    {"+", {{keep, EF, E}}},
    {"-\r5", {{-5, G, E}}},
    // Wrap-around: any length, any base, modulo 65536.
    {"32767 32768 65535 65536 -32768 -32769",
     {{32767, G, ' '},
      {-32768, G, ' '},
      {-1, G, ' '},
      {0, G, ' '},
      {-32768, G, ' '},
      {32767, G, E}}},
    {"4294967296 4294967297 -4294967295", {{0, G, ' '}, {1, G, ' '}, {1, G, E}}},
    {"99999999999999999999", {{-1, G, E}}},
    {"0777777777777", {{-1, G, E}}},
    {"0x123456789abcdef", {{-12817, G, E}}},
    // What is no number.
    {"a", {{keep, F, 'a'}}},
    {",5", {{keep, F, ','}}},
    {string("\0"
            "5",
            2),
     {{keep, F, 0}}},
    {"\x80", {{keep, F, 0x80}}},
    {"\xff", {{keep, F, 0xff}}},
    {"12a", {{12, G, 'a'}, {keep, F, 'a'}}},
    {"x 5", {{keep, F, 'x'}, {keep, F, 'x'}}},
    {"1\x01 2", {{1, G, 1}, {keep, F, 1}}},
    // End of input.
    {"", {{keep, EF, E}}},
    {" \t\n", {{keep, EF, E}}},
    {"12", {{12, G, E}, {keep, EF, E}}},
    // Separators.
    {" \t\n\v\f 7\n\n8", {{7, G, '\n'}, {8, G, E}}},
    {"9\r\n10\r\n", {{9, G, '\n'}, {10, G, '\n'}, {keep, EF, E}}},
    // Text mode: carriage returns vanish, even inside a number or whole blocks of them.
    {"1\r2", {{12, G, E}}},
    {"1\r\r\r\r2", {{12, G, E}}},
    {"1" + crs + "2 3", {{12, G, ' '}, {3, G, E}}},
    {crs + crs + "42", {{42, G, E}}},
    // Byte 26 ends the input for good.
    {"5\x1a"
     "7",
     {{5, G, E}, {keep, EF, E}}},
    {"\x1a"
     "5",
     {{keep, EF, E}}},
    {"3 \r\x1a\r 4", {{3, G, ' '}, {keep, EF, E}}},
};

// The ways of delivering an input: each gives the chunks that successive reads return.
std::vector<string>
cuts(const string &s, const std::function<bool(size_t)> &cut)
{
    std::vector<string> v(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (cut(i) && !v.back().empty())
            v.emplace_back();
        v.back() += s[i];
    }
    return v;
}

struct delivery {
    const char *name;
    std::function<std::vector<string>(const string &)> chunks;
};

const delivery deliveries[] = {
    {"whole", fake::whole},
    {"bytes", fake::bytes},
    {"blocks", [](const string &s) { return fake::blocks(s, 512); }},
    // split between a carriage return and what follows it
    {"after-cr",
     [](const string &s) { return cuts(s, [&](size_t i) { return i && s[i - 1] == '\r'; }); }},
    // a byte 26 on its own, in a chunk between the bytes before and after it
    {"around-26",
     [](const string &s) {
         return cuts(s, [&](size_t i) { return s[i] == 26 || (i && s[i - 1] == 26); });
     }},
};

string
show(const string &s)
{
    string o;
    for (unsigned char c : s) {
        char b[8];
        snprintf(b, sizeof b, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
        o += b;
    }
    return o;
}

TEST(Reader, Rows)
{
    for (const row &r : rows) {
        for (const delivery &d : deliveries) {
            SCOPED_TRACE("input \"" + show(r.in) + "\" delivered " + d.name);
            fake::reset();
            fake::sys.chunks = d.chunks(r.in);
            size_t total = fake::sys.chunks.size();
            source::buffer buf;
            istream in(buf);
            int16_t v = 4321;
            int want = v;
            for (size_t i = 0; i < r.steps.size(); ++i) {
                const step &t = r.steps[i];
                in >> v;
                if (t.value != keep)
                    want = t.value;
                EXPECT_EQ(v, want) << "read " << i + 1;
                EXPECT_EQ(in.rdstate(), t.state) << "read " << i + 1;
                EXPECT_EQ(in.rdbuf().sgetc(), t.next) << "read " << i + 1;
            }
            for (int n : fake::sys.reads)
                EXPECT_LE(n, 512);
            // Nothing past the first byte 26 is ever asked for.
            size_t z = r.in.find('\x1a');
            if (z != string::npos) {
                size_t upto = 0, len = 0;
                while (len <= z)
                    len += d.chunks(r.in)[upto++].size();
                EXPECT_EQ(fake::sys.reads.size(), upto);
                EXPECT_EQ(fake::sys.chunks.size(), total - upto);
            }
        }
    }
}

// A failed read from the system ends the input, and the reader never asks again.
TEST(Reader, FailedReadIsEndOfInput)
{
    fake::reset();
    fake::sys.chunks = {"12 3", "4 5"};
    fake::sys.failread = 2;
    source::buffer buf;
    istream in(buf);
    int16_t a = 0, b = 0, c = 9;
    in >> a >> b >> c;
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 9);
    EXPECT_EQ(in.rdstate(), EF);
    EXPECT_EQ(in.rdbuf().sgetc(), E);
    EXPECT_EQ(fake::sys.reads.size(), 2u);
}

int ties;

// The tie runs before every extraction that starts good, and never after a failure.
TEST(Reader, TieBeforeEachGoodRead)
{
    fake::reset();
    fake::sys.chunks = {"1 2 x 3"};
    source::buffer buf;
    istream in(buf);
    tied t{1, [](tied &) { ++ties; }}; // never empties, so every flush drains
    in.tie = &t;
    ties = 0;
    int16_t v;
    in >> v >> v;
    EXPECT_EQ(ties, 2);
    in >> v >> v >> v;
    EXPECT_EQ(ties, 3);
    EXPECT_EQ(v, 2);
}

} // namespace
