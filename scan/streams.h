// The standard streams: cin reads standard input, cout writes standard
// output, and cin is tied to cout.
#pragma once

#include "input/istream.h"
#include "output/ostream.h"

extern istream cin;
extern ostream cout;
