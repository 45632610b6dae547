// What the compiled code expects of a run-time library, and the normal end of
// the process: a small fixed table of the destructors that the global objects
// register as they are constructed.
#include "platform/platform.h"

#include <stddef.h>

namespace {

struct entry {
    void (*f)(void *);
    void *p;
};

entry table[4];
unsigned count;

} // namespace

extern "C" {

void *__dso_handle;

int
__cxa_atexit(void (*f)(void *), void *p, void *)
{
    if (count == sizeof table / sizeof table[0])
        return -1;
    table[count++] = {f, p};
    return 0;
}

// finish runs the destructors, last registered first, and ends the process
// with the status that main returned.
[[noreturn]] void
finish(int status)
{
    while (count > 0) {
        --count;
        table[count].f(table[count].p);
    }
    platform::quit(status);
}

// The compiler may call these even in freestanding code.
void *
memset(void *d, int c, size_t n)
{
    unsigned char *p = static_cast<unsigned char *>(d);
    while (n--)
        *p++ = static_cast<unsigned char>(c);
    return d;
}

void *
memchr(const void *s, int c, size_t n)
{
    const unsigned char *p = static_cast<const unsigned char *>(s);
    for (; n > 0; --n, ++p)
        if (*p == static_cast<unsigned char>(c))
            return const_cast<unsigned char *>(p);
    return nullptr;
}

void *
memcpy(void *d, const void *s, size_t n)
{
    unsigned char *p = static_cast<unsigned char *>(d);
    const unsigned char *q = static_cast<const unsigned char *>(s);
    while (n--)
        *p++ = *q++;
    return d;
}
}
