// The platform on DOS, through INT 21h: standard input is handle 0, standard
// output handle 1. The program is a tiny-model .COM, so a pointer's low 16
// bits are its offset in the one segment that DS addresses.
#include "platform.h"

namespace {

// transfer moves n bytes between buf and a handle with INT 21h function ah
// (3Fh reads, 40h writes) and returns the count moved, or -1 when the call
// set the carry flag.
int32_t
transfer(uint8_t ah, uint16_t handle, const void *buf, uint16_t n)
{
    uint16_t ax;
    bool cf;
    asm volatile("int $0x21"
                 : "=a"(ax), "=@ccc"(cf)
                 : "a"(uint16_t(ah << 8)), "b"(handle), "c"(n),
                   "d"(uint16_t(reinterpret_cast<uintptr_t>(buf)))
                 : "memory");
    return cf ? -1 : ax;
}

} // namespace

// AH=3Fh: read from standard input. A failure ends the input.
int32_t
platform::read(unsigned char *buf, uint16_t n)
{
    return transfer(0x3f, 0, buf, n);
}

// AH=40h: write to standard output. A short count means the disk is full;
// there is no point in trying the rest.
bool
platform::write(const unsigned char *buf, uint16_t n)
{
    return transfer(0x40, 1, buf, n) == n;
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
