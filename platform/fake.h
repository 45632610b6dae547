// The fake platform for unit tests: standard input comes from chunks the test
// lays out, one chunk a read, and every read and write is recorded.
#pragma once

#include <string>
#include <vector>

namespace fake {

struct state {
    std::vector<std::string> chunks; // what the next reads return, in order
    int failread = 0;                // the read call (from 1) that fails, and all after it
    std::vector<int> reads;          // the size asked for by each read call
    bool device = false;             // what isdevice answers
    int failwrite = 0;               // the write call (from 1) that fails, and all after it
    std::vector<std::string> writes; // the bytes of each write call, failed ones included
};

// The one fake system; reset() before each case.
extern state sys;

inline void
reset()
{
    sys = state{};
}

// The ways a test delivers the same input: whole, a byte at a time, in blocks of n.
std::vector<std::string> whole(const std::string &s);
std::vector<std::string> bytes(const std::string &s);
std::vector<std::string> blocks(const std::string &s, size_t n);

} // namespace fake
