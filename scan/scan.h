#pragma once

#include "input/istream.h"

#include <stdint.h>

// scan reads the leading value and then pairs from in, up to the first pair
// whose second value is 0, and returns the greatest absolute difference of
// the pairs in which both values are non-zero (0 when none is), or -1 when a
// read fails before the terminating pair.
int32_t scan(istream &in);
