// The platform on a POSIX system: standard input is fd 0, standard output fd 1.
#include "platform.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

int32_t
platform::read(unsigned char *buf, uint16_t n)
{
    for (;;) {
        ssize_t r = ::read(0, buf, n);
        if (r >= 0)
            return int32_t(r);
        if (errno != EINTR)
            return -1;
    }
}

// A write may take fewer bytes than asked (a pipe, a signal); carry on with the
// rest. A write that takes nothing and reports no error would loop for ever,
// so it counts as a failure.
bool
platform::write(const unsigned char *buf, uint16_t n)
{
    while (n > 0) {
        ssize_t r = ::write(1, buf, n);
        if (r > 0) {
            buf += r;
            n -= uint16_t(r);
        } else if (r == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool
platform::isdevice()
{
    struct stat st;
    return fstat(1, &st) == 0 && S_ISCHR(st.st_mode);
}

void
platform::quit(int status)
{
    _exit(status);
}
