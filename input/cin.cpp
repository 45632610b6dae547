#include "istream.h"

// Both are constant-initialised: they are ready before any code runs.
static source in;
istream cin(in);
