// The output stream: which write calls reach the system, with which bytes,
// for a terminal and for anything else, and what a failing write leaves.
#include "output/ostream.h"
#include "platform/fake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using writes = std::vector<std::string>;

struct row {
    bool device;   // unit-buffered, as on a terminal
    int failwrite; // the write call that fails, 0 for none
    int32_t value; // written as the result line: value, then "\n"
    writes before; // the writes made before the final flush
    writes after;  // all the writes once it is done
    bool ok;
};

const row rows[] = {
    {false, 0, 42, {}, {"42\r\n"}, true},
    {true, 0, 42, {"42", "\r\n"}, {"42", "\r\n"}, true},
    {false, 0, 0, {}, {"0\r\n"}, true},
    {false, 0, 65535, {}, {"65535\r\n"}, true},
    {false, 0, -32768, {}, {"-32768\r\n"}, true},
    {false, 0, INT32_MIN, {}, {"-2147483648\r\n"}, true},
    {false, 0, INT32_MAX, {}, {"2147483647\r\n"}, true},
    // After a failed write nothing more is tried.
    {false, 1, 7, {}, {"7\r\n"}, false},
    {true, 1, 7, {"7"}, {"7"}, false},
    {true, 2, 7, {"7", "\r\n"}, {"7", "\r\n"}, false},
};

TEST(Output, Buffering)
{
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "value " << r.value << (r.device ? " on a terminal" : "")
                                        << ", write " << r.failwrite << " fails");
        fake::reset();
        fake::sys.failwrite = r.failwrite;
        ostream::buffer b;
        ostream o(b);
        o.unitbuf = r.device;
        o << r.value << "\n";
        EXPECT_EQ(fake::sys.writes, r.before);
        o.flush();
        o.flush();
        EXPECT_EQ(fake::sys.writes, r.after);
        EXPECT_EQ(bool(o), r.ok);
        o << 1 << "\n";
        o.flush();
        if (!r.ok) {
            EXPECT_EQ(fake::sys.writes, r.after);
        }
    }
}

// The buffer holds a block; a carriage return and its line feed may land
// on either side of a full buffer, and so may any digit of a number.
TEST(Output, FullBuffer)
{
    fake::reset();
    ostream::buffer b;
    ostream o(b);
    std::string text(platform::block - 1, 'x');
    o << text.c_str() << "\n" << 9;
    EXPECT_EQ(fake::sys.writes, writes{text + "\r"});
    o.flush();
    EXPECT_EQ(fake::sys.writes, (writes{text + "\r", "\n9"}));
}

TEST(Output, NumberAcrossFullBuffer)
{
    for (size_t k = 1; k <= 11; ++k) {
        SCOPED_TRACE(testing::Message() << k << " bytes free ahead of -2147483648");
        fake::reset();
        ostream::buffer b;
        ostream o(b);
        std::string text(platform::block - k, 'x');
        o << text.c_str() << INT32_MIN << "\n";
        o.flush();
        std::string all = text + "-2147483648\r\n";
        EXPECT_EQ(fake::sys.writes,
                  (writes{all.substr(0, platform::block), all.substr(platform::block)}));
    }
}

} // namespace
