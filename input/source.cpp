#include "source.h"

#include "platform/platform.h"

// underflow refills the block once the reader has taken all of it. A block may
// hold nothing but carriage returns, so it reads on until a block leaves at
// least one character, or the input ends. A failed read ends the input too.
int
source::underflow()
{
    while (!done) {
        int32_t n = platform::read(buf, sizeof buf);
        if (n <= 0)
            break;
        unsigned char *q = buf;
        for (const unsigned char *p = buf; p != buf + n; ++p) {
            unsigned char c = *p;
            if (c == 26) {
                done = true;
                break;
            }
            *q = c;
            q += c != '\r';
        }
        pos = buf;
        end = q;
        if (pos != end)
            return *pos;
    }
    done = true;
    pos = end = buf;
    return eof;
}
