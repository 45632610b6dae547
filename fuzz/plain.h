// A plain reading of the program's input, for the fuzz target to compare the
// program with: the rules of the input written out a byte at a time, with no
// block, cursor or lane of the reader's, over the same deliveries as the fake
// platform's reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plain {

struct outcome {
    int32_t result;  // the scan's: the greatest difference, or -1
    unsigned state;  // the reader's state bits after the scan
    size_t reads;    // read calls made by then
    int next;        // the character the next read would begin with, -1 at the end
    size_t allreads; // read calls made by then, that character's included
};

// scan reads chunks as the fake platform delivers them (each read call takes
// up to 512 bytes of the first chunk left), with read call failread (from 1)
// and all after it failing when failread is not 0.
outcome scan(std::vector<std::string> chunks, int failread);

} // namespace plain
