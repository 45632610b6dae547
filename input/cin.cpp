#include "istream.h"

// Constant-initialised: it is ready before any code runs.
static source::buffer block;
istream cin(block);
