// For the tests: a reader over the fake platform's standard input, tied to an
// output stream of its own, as cin is to cout.
#pragma once

#include "input/istream.h"
#include "output/ostream.h"

struct reader {
    ostream::buffer outbuf;
    ostream out{outbuf};
    source::buffer inbuf{};
    istream in{inbuf, out};
};
