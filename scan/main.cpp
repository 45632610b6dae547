// maxgap: the greatest difference of the pairs of numbers on standard input.
#include "scan.h"
#include "streams.h"

// The exit status is 0 once the result line is out, 1 when the input ended or
// went wrong before the terminating pair; the tear-down of the streams makes
// it 2 when the line could not be written.
int
main()
{
    int32_t max = scan(cin);
    if (max < 0)
        return 1;
    cout << max << "\n";
    return 0;
}
