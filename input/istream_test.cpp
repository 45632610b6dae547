// The reader, row by row: the bytes of the input, then for each read in turn
// the value it leaves in the variable, the state after it, and the character
// that sgetc shows next. Every row runs under several ways of delivering the
// same bytes, which must not change anything.
#include "input/testing.h"
#include "platform/fake.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using std::string;

constexpr int keep = 1 << 20; // the read leaves the variable as it was
constexpr int E = source::eof;
using iostate = istream::iostate;
constexpr iostate G = istream::goodbit;
constexpr iostate EF = istream::eofbit | istream::failbit;
constexpr iostate F = istream::failbit;
constexpr iostate EB = istream::eofbit | istream::badbit;

struct step {
    int value;
    iostate state;
    int next;
};

struct row {
    string in;
    std::vector<step> steps;
};

const string crs(1500, '\r');

const row fixed[] = {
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
    {"1  2 \t3 \n4", {{1, G, ' '}, {2, G, ' '}, {3, G, ' '}, {4, G, E}}},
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

// The bytes on either side of each class, which belong to none of them: the
// control characters, the ! and the no-break spaces next to the blanks, the
// characters next to the digits of each base.
std::vector<row>
neighbours()
{
    std::vector<row> v;
    auto no = [](unsigned char c) { return step{keep, F, c}; };
    for (string b : {"\x08", "\x0e", "\x1c", "\x1d", "\x1e", "\x1f", "!", "\x7f", "\x85", "\xa0",
                     "\xc2\xa0", "\xe3\x80\x80"}) {
        unsigned char c = static_cast<unsigned char>(b[0]);
        v.push_back({"1" + b + "2", {{1, G, c}, no(c)}});
        v.push_back({b + "2", {no(c)}});
    }
    for (unsigned char c : {':', '@', 'G', '`', 'g', '\xff'}) {
        v.push_back({string("0x") + char(c), {no(c)}});
        v.push_back({string("0x1") + char(c), {{1, G, c}, no(c)}});
    }
    for (unsigned char c : {'/', ':'})
        v.push_back({string("5") + char(c), {{5, G, c}, no(c)}});
    for (unsigned char c : {'8', '9'})
        v.push_back({string("07") + char(c), {{7, G, c}, {c - '0', G, E}}});
    return v;
}

std::vector<row>
rows()
{
    std::vector<row> v(std::begin(fixed), std::end(fixed));
    for (const row &r : neighbours())
        v.push_back(r);
    return v;
}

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
    {"blocks", [](const string &s) { return fake::blocks(s, platform::block); }},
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

// each runs f on every row under every delivery, with the fake system's
// input laid out for it.
void
each(const std::function<void(const row &, const delivery &)> &f)
{
    for (const row &r : rows()) {
        for (const delivery &d : deliveries) {
            SCOPED_TRACE("input \"" + show(r.in) + "\" delivered " + d.name);
            fake::reset();
            fake::sys.chunks = d.chunks(r.in);
            f(r, d);
        }
    }
}

// reads makes a row's reads through in, the stream or a batch of it, and
// checks the value each leaves in its variable (which a failed read must not
// change); then(t, i) checks the rest of step t, the i-th read.
template <class stream, class check>
void
reads(stream &in, const row &r, check then)
{
    int16_t v = 4321;
    int want = v;
    for (size_t i = 0; i < r.steps.size(); ++i) {
        const step &t = r.steps[i];
        in >> v;
        if (t.value != keep)
            want = t.value;
        EXPECT_EQ(v, want) << "read " << i + 1;
        then(t, i + 1);
    }
}

TEST(Reader, Rows)
{
    each([](const row &r, const delivery &d) {
        size_t total = fake::sys.chunks.size();
        reader rd;
        istream &in = rd.in;
        reads(in, r, [&](const step &t, size_t i) {
            EXPECT_EQ(in.rdstate(), t.state) << "read " << i;
            EXPECT_EQ(in.rdbuf().sgetc(), t.next) << "read " << i;
        });
        // Every request is for a whole block, however little arrives.
        for (int n : fake::sys.reads)
            EXPECT_EQ(n, platform::block);
        // Nothing past the first byte 26 is ever asked for.
        size_t z = r.in.find('\x1a');
        if (z != string::npos) {
            size_t upto = 0, len = 0;
            while (len <= z)
                len += d.chunks(r.in)[upto++].size();
            EXPECT_EQ(fake::sys.reads.size(), upto);
            EXPECT_EQ(fake::sys.chunks.size(), total - upto);
        }
    });
}

// The same reads in one batch: the same values and the same verdicts, and
// when it ends, the stream has the last state and position.
TEST(Reader, RowsInOneBatch)
{
    each([](const row &r, const delivery &) {
        reader rd;
        {
            istream::batch in(rd.in);
            reads(in, r, [&](const step &t, size_t i) {
                EXPECT_EQ(bool(in), t.state == G) << "read " << i;
            });
        }
        EXPECT_EQ(rd.in.rdstate(), r.steps.back().state);
        EXPECT_EQ(rd.in.rdbuf().sgetc(), r.steps.back().next);
    });
}

// A failed read from the system ends the input, and the reader never asks again.
TEST(Reader, FailedReadIsEndOfInput)
{
    fake::reset();
    fake::sys.chunks = {"12 3", "4 5"};
    fake::sys.failread = 2;
    reader r;
    istream &in = r.in;
    int16_t a = 0, b = 0, c = 9;
    in >> a >> b >> c;
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 9);
    EXPECT_EQ(in.rdstate(), EF);
    EXPECT_EQ(in.rdbuf().sgetc(), E);
    EXPECT_EQ(fake::sys.reads.size(), 2u);
}

// The 32-bit extraction stores whenever it got past ipfx: the value, or 0
// after a failed conversion. Once failed, it stores nothing.
TEST(Reader, Wide)
{
    struct wide {
        string in;
        std::vector<std::pair<int64_t, iostate>> steps; // value after each read, state
    };
    const wide rows[] = {
        {"4294967295 2147483648 -2147483648 -4294967297",
         {{-1, G}, {INT32_MIN, G}, {INT32_MIN, G}, {-1, G}}},
        {"x", {{0, F}, {keep, F}}},
        {"- 5", {{0, F}}},
        {"0x", {{0, EB}, {keep, EB}}},
        {"0x 1", {{0, F}, {keep, F}}},
        {"7", {{7, G}, {keep, EF}}},
    };
    for (const wide &w : rows) {
        SCOPED_TRACE("input \"" + w.in + "\"");
        fake::reset();
        fake::sys.chunks = fake::whole(w.in);
        reader r;
        for (auto [value, state] : w.steps) {
            int32_t v = 4321;
            r.in >> v;
            EXPECT_EQ(v, value == keep ? 4321 : value);
            EXPECT_EQ(r.in.rdstate(), state);
        }
    }
}

// The tie is flushed before every extraction that starts good, failing or
// not, and never after a failure.
TEST(Reader, TieBeforeEachGoodRead)
{
    fake::reset();
    fake::sys.chunks = {"1 2 x 3"};
    reader r;
    int16_t v;
    r.out << 1;
    r.in >> v;
    r.in >> v; // nothing waits: no write
    r.out << 2;
    r.in >> v; // fails at the x
    r.out << 3;
    r.in >> v >> v;
    EXPECT_EQ(fake::sys.writes, (std::vector<string>{"1", "2"}));
    EXPECT_EQ(v, 2);
}

} // namespace
