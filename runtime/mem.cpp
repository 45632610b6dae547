// The C library functions that the core's code may call, for the programs
// that have no C library (MAXGAP.COM and maxgap.exe): memset and memcpy,
// which the compiler may call even in freestanding code, and memchr, which
// the character source asks for through __builtin_memchr (input/source.cpp).
#include <stddef.h>

extern "C" {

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
