// What the compiled code expects of a run-time library, and the normal end of
// the process.
#include "platform/platform.h"

#include <stddef.h>

// The destructors of the global objects, which the linker script gathers
// (the build asks for them there rather than registered with atexit).
extern void (*__fini_array_start[])();
extern void (*__fini_array_end[])();

extern "C" {

// finish runs the destructors, last constructed first, and ends the process
// with the status that main returned.
[[noreturn]] void
finish(int status)
{
    for (auto f = __fini_array_end; f != __fini_array_start;)
        (*--f)();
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
