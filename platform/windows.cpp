// The platform on Windows, through kernel32: standard input and output are the
// handles GetStdHandle gives. Bytes pass untranslated: the reader and the
// output stream do the text-mode work, as on DOS.
#include "platform.h"

namespace {

using handle = void *;
using dword = unsigned long; // 32 bits on Windows

constexpr dword stdinput = dword(-10);
constexpr dword stdoutput = dword(-11);
constexpr dword chardevice = 2; // GetFileType of the console, NUL, a serial port

} // namespace

extern "C" {
[[gnu::dllimport]] handle __stdcall GetStdHandle(dword which);
[[gnu::dllimport]] int __stdcall ReadFile(handle h, void *buf, dword n, dword *got, void *overlap);
[[gnu::dllimport]] int __stdcall WriteFile(handle h, const void *buf, dword n, dword *put,
                                           void *overlap);
[[gnu::dllimport]] dword __stdcall GetFileType(handle h);
[[gnu::dllimport, noreturn]] void __stdcall ExitProcess(unsigned status);
}

// A failed read ends the input: that is how a pipe whose writer has gone
// reports its end.
int32_t
platform::read(unsigned char *buf, uint16_t n)
{
    dword got;
    if (!ReadFile(GetStdHandle(stdinput), buf, n, &got, nullptr))
        return -1;
    return int32_t(got);
}

// A write may take fewer bytes than asked; carry on with the rest. One that
// takes nothing would loop for ever, so it counts as a failure.
bool
platform::write(const unsigned char *buf, uint16_t n)
{
    handle out = GetStdHandle(stdoutput);
    while (n > 0) {
        dword put;
        if (!WriteFile(out, buf, n, &put, nullptr) || put == 0)
            return false;
        buf += put;
        n = uint16_t(n - put);
    }
    return true;
}

bool
platform::isdevice()
{
    return GetFileType(GetStdHandle(stdoutput)) == chardevice;
}

void
platform::quit(int status)
{
    ExitProcess(unsigned(status));
}
