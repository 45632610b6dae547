// The start of maxgap.exe, which has no C runtime and no C++ library: the
// constructors of the global objects, main, the destructors, and the end of
// the process with main's status. It imports nothing but kernel32.
#include "platform/platform.h"

// The linker's list of constructors: -1, the entries, then 0. They are run
// from the last to the first, as the compiler expects of this list.
extern "C" void (*__CTOR_LIST__[])();

// main, under a name that the program may call.
int program() asm("main");

namespace {

// The destructors, which the constructors hand to atexit.
void (*exits[8])();
int nexits;

} // namespace

extern "C" {

int
atexit(void (*f)())
{
    if (nexits == sizeof exits / sizeof *exits)
        return -1;
    exits[nexits++] = f;
    return 0;
}

// main calls __main first of all, for the constructors; start has run them.
void
__main()
{
}

[[noreturn]] void
start()
{
    int n = 1;
    while (__CTOR_LIST__[n])
        ++n;
    while (--n > 0)
        __CTOR_LIST__[n]();
    int status = program();
    while (nexits > 0)
        exits[--nexits]();
    platform::quit(status);
}
}
