// The normal end of MAXGAP.COM: the destructors of the global objects, then
// the end of the process.
#include "platform/platform.h"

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
}
