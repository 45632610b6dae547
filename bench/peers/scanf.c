/* The answer with the C library: scanf("%hi"). */
#include <stdio.h>

int
main(void)
{
    short g, b, a;
    int max = 0;
    if (scanf("%hi", &g) != 1)
        return 1;
    while (scanf("%hi %hi", &b, &a) == 2 && a != 0) {
        int d = a > b ? a - b : b - a;
        if (b != 0 && d > max)
            max = d;
    }
    printf("%d\r\n", max);
    return 0;
}
