// Fault injection for the POSIX platform, for its tests only. Linked with
// -Wl,--wrap=read,--wrap=write,--wrap=fstat, it stands between posix.cpp and
// the system and does to each call what MAXGAP_FAULTS says, for example
//   MAXGAP_FAULTS="read=eintr,ok write=short,fail tty"
// The actions are taken a call at a time; the last one marked * repeats, and
// past the end of the list every call goes through.
//   read:  ok, one (a single byte), some (1 to the count asked for, the same
//          counts in every run), eintr, end (0, no error), fail
//   write: ok, short (half of it, at least a byte), eintr, zero, fail
//   tty:   fstat of standard output says character device
// Anything else is a mistake in the table, not a fault to inject: the program
// says so and ends with status 125 before any call goes through.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" {
ssize_t __real_read(int, void *, size_t);
ssize_t __real_write(int, const void *, size_t);
int __real_fstat(int, struct stat *);
}

namespace {

struct script {
    std::vector<std::string> steps;
    size_t next = 0;

    std::string take()
    {
        if (next >= steps.size())
            return "ok";
        std::string s = steps[next];
        if (s.back() == '*')
            return s.substr(0, s.size() - 1);
        ++next;
        return s;
    }
};

// wrong reports a word of MAXGAP_FAULTS that means nothing here.
[[noreturn]] void
wrong(const std::string &word, const char *why)
{
    fprintf(stderr, "MAXGAP_FAULTS: \"%s\": %s\n", word.c_str(), why);
    _exit(125);
}

// known says whether a is one of the actions in the list.
bool
known(const std::string &a, std::initializer_list<const char *> list)
{
    for (const char *k : list)
        if (a == k || a == std::string(k) + "*")
            return true;
    return false;
}

struct faults {
    script reads, writes;
    bool tty = false;

    faults()
    {
        const char *f = getenv("MAXGAP_FAULTS");
        std::string all = f ? f : "";
        size_t i = 0;
        while (i < all.size()) {
            size_t e = all.find(' ', i);
            std::string word = all.substr(i, e == std::string::npos ? std::string::npos : e - i);
            i = e == std::string::npos ? all.size() : e + 1;
            if (word == "tty") {
                tty = true;
                continue;
            }
            size_t eq = word.find('=');
            std::string kind = word.substr(0, eq);
            if (eq == std::string::npos || (kind != "read" && kind != "write"))
                wrong(word, "not tty, read=ACTIONS or write=ACTIONS");
            script &s = kind == "read" ? reads : writes;
            for (size_t j = eq + 1; j <= word.size();) {
                size_t c = word.find(',', j);
                if (c == std::string::npos)
                    c = word.size();
                std::string a = word.substr(j, c - j);
                if (kind == "read" ? !known(a, {"ok", "one", "some", "eintr", "end", "fail"})
                                   : !known(a, {"ok", "short", "eintr", "zero", "fail"}))
                    wrong(word, ("no " + kind + " action \"" + a + "\"").c_str());
                s.steps.push_back(a);
                j = c + 1;
            }
        }
    }
};

// The faults planned for this run, read from MAXGAP_FAULTS at the first call,
// whichever comes first.
faults &
planned()
{
    static faults f;
    return f;
}

ssize_t
fail(int e)
{
    errno = e;
    return -1;
}

} // namespace

extern "C" ssize_t
__wrap_read(int fd, void *buf, size_t n)
{
    std::string a = planned().reads.take();
    if (a == "eintr")
        return fail(EINTR);
    if (a == "fail")
        return fail(EIO);
    if (a == "end")
        return 0;
    if (a == "some" && n > 0) {
        static uint32_t x = 2463534242; // a fixed xorshift sequence
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        n = 1 + x % n;
    }
    return __real_read(fd, buf, a == "one" ? 1 : n);
}

extern "C" ssize_t
__wrap_write(int fd, const void *buf, size_t n)
{
    std::string a = planned().writes.take();
    if (a == "eintr")
        return fail(EINTR);
    if (a == "fail")
        return fail(ENOSPC);
    if (a == "zero")
        return 0;
    return __real_write(fd, buf, a == "short" ? (n + 1) / 2 : n);
}

extern "C" int
__wrap_fstat(int fd, struct stat *st)
{
    int r = __real_fstat(fd, st);
    if (r == 0 && fd == 1 && planned().tty)
        st->st_mode = (st->st_mode & ~S_IFMT) | S_IFCHR;
    return r;
}
