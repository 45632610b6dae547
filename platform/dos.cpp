// The platform on DOS, through INT 21h: standard input is handle 0, standard
// output handle 1. The program is a tiny-model .COM, so a pointer's low 16
// bits are its offset in the one segment that DS addresses.
#include "platform.h"

namespace {

uint16_t
offset(const void *p)
{
    return uint16_t(reinterpret_cast<uintptr_t>(p));
}

} // namespace

// AH=3Fh: read from a handle. A carry means failure, which ends the input.
int32_t
platform::read(unsigned char *buf, uint16_t n)
{
    uint16_t ax;
    bool cf;
    asm volatile("int $0x21"
                 : "=a"(ax), "=@ccc"(cf)
                 : "a"(uint16_t(0x3f00)), "b"(uint16_t(0)), "c"(n), "d"(offset(buf))
                 : "memory");
    return cf ? -1 : ax;
}

// AH=40h: write to a handle. A short count means the disk is full; there is
// no point in trying the rest.
bool
platform::write(const unsigned char *buf, uint16_t n)
{
    uint16_t ax;
    bool cf;
    asm volatile("int $0x21"
                 : "=a"(ax), "=@ccc"(cf)
                 : "a"(uint16_t(0x4000)), "b"(uint16_t(1)), "c"(n), "d"(offset(buf))
                 : "memory");
    return !cf && ax == n;
}

// AX=4400h: the device information word of a handle; bit 7 marks a character device.
bool
platform::isdevice()
{
    uint16_t ax, dx;
    bool cf;
    asm volatile("int $0x21"
                 : "=a"(ax), "=d"(dx), "=@ccc"(cf)
                 : "a"(uint16_t(0x4400)), "b"(uint16_t(1)));
    return !cf && (dx & 0x80);
}

// AH=4Ch: end the process with the status in AL.
void
platform::quit(int status)
{
    asm volatile("int $0x21" : : "a"(uint16_t(0x4c00 | (status & 0xff))));
    __builtin_unreachable();
}
