// The handful of handle operations the program needs from its system: read
// standard input, write standard output, ask what standard output is, and end
// the process. Each flavour of the platform (posix.cpp, dos.cpp, windows.cpp,
// and fake.cpp for the unit tests) defines them; the build links exactly one.
#pragma once

#include <stdint.h>

namespace platform {

// block is the size of every read request and of the output buffer. DOS moves
// a file in 512-byte sectors, and how much of a shared input the program uses
// up is counted in these blocks.
constexpr uint16_t block = 512;

// read fills buf with at most n bytes of standard input and returns their
// count: 0 at the end of the input, -1 when the system refuses the read.
int32_t read(unsigned char *buf, uint16_t n);

// write hands all n bytes of buf to standard output, however many calls the
// system needs, and says whether every byte went out. n is never 0.
bool write(const unsigned char *buf, uint16_t n);

// isdevice says whether standard output is a character device (a terminal,
// the console); asked once, at start.
bool isdevice();

// quit ends the process with status at once, running nothing more.
[[noreturn]] void quit(int status);

} // namespace platform
