// What compiled code expects of a C library, for the programs that have none
// (MAXGAP.COM and maxgap.exe): the compiler may call these even in
// freestanding code.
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
