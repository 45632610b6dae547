/* The floor: read standard input in 512-byte blocks and count line feeds. */
#include <stdio.h>
#include <unistd.h>

int
main(void)
{
    static unsigned char buf[512];
    long lines = 0;
    ssize_t n;
    while ((n = read(0, buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < n; i++)
            lines += buf[i] == '\n';
    printf("%ld\n", lines);
    return 0;
}
