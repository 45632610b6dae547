// The standard streams, their set-up before main and their tear-down at the
// normal end of the process.
#include "streams.h"

// Constant-initialised: both are ready before any code runs.
static ostream::buffer outblock;
static source::buffer inblock;
ostream cout(outblock);
istream cin(inblock, cout);

namespace {

struct streams {
    streams() { cout.unitbuf = platform::isdevice(); }

    // The last output goes out here. If any of it could not be written, the
    // run failed, whatever main returned.
    ~streams()
    {
        cout.flush();
        if (!cout)
            platform::quit(2);
    }
};

streams init;

} // namespace
