// The standard streams' set-up before main and their tear-down at the normal
// end of the process.
#include "input/istream.h"
#include "ostream.h"
#include "platform/platform.h"

static ostream::buffer block;
ostream cout(block);

namespace {

struct streams {
    streams()
    {
        cout.unitbuf = platform::isdevice();
        cin.tie = &cout;
    }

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
