/*
 * Plays the system for the tests: read and write each log the call in sys before choosing its
 * result, so the log's size is the call's number, counted from 1.
 */
#include "fake.h"

#include "platform.h"

#include <cstdlib>
#include <cstring>

fake::state fake::sys;

int32_t
platform::read(unsigned char *buf, uint16_t n)
{
    auto &s = fake::sys;
    s.reads.push_back(n);
    if (s.failread != 0 && int(s.reads.size()) >= s.failread)
        return -1;
    if (s.chunks.empty())
        return 0;
    std::string &c = s.chunks.front();
    size_t k = c.size() < n ? c.size() : n;
    memcpy(buf, c.data(), k);
    c.erase(0, k);
    // A used-up chunk must go, or the next read would return 0, which source takes for the end of
    // input.
    if (c.empty())
        s.chunks.erase(s.chunks.begin());
    return int32_t(k);
}

bool
platform::write(const unsigned char *buf, uint16_t n)
{
    auto &s = fake::sys;
    s.writes.emplace_back(reinterpret_cast<const char *>(buf), n);
    return s.failwrite == 0 || int(s.writes.size()) < s.failwrite;
}

bool
platform::isdevice()
{
    return fake::sys.device;
}

void
platform::quit(int status)
{
    std::_Exit(status);
}

std::vector<std::string>
fake::whole(const std::string &s)
{
    return {s};
}

std::vector<std::string>
fake::bytes(const std::string &s)
{
    return blocks(s, 1);
}

std::vector<std::string>
fake::blocks(const std::string &s, size_t n)
{
    std::vector<std::string> v;
    // With n = 2, "abcde" gives "ab", "cd", "e"; an n of 0 would never end.
    for (size_t i = 0; i < s.size(); i += n)
        v.push_back(s.substr(i, n));
    return v;
}
