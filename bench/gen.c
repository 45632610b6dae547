/*
 * gen writes a deterministic input for the benchmark to standard output and
 * prints the answer it must give on standard error.
 *   gen decimal|mixed BYTES [SEED]
 * The input is a leading value, then pairs of random non-zero 16-bit values,
 * several numbers a line with CR LF line ends, until about BYTES bytes, then a
 * terminating pair. The mixed flavour writes numbers in hexadecimal, octal and
 * decimal, with signs, and some that wrap around 65536.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static uint64_t state;

static uint32_t
next(void)
{
    /* xorshift64*: fast, and the same on every machine */
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return (uint32_t)((state * 2685821657736338717ull) >> 32);
}

static int16_t
value(void)
{
    int16_t v;
    do
        v = (int16_t)next();
    while (v == 0);
    return v;
}

/* number writes v to p in the flavour's form and returns the length. */
static int
number(char *p, int16_t v, int mixed)
{
    long m = v < 0 ? -(long)v : v;
    const char *s = v < 0 ? "-" : "";
    if (!mixed)
        return sprintf(p, "%d", v);
    switch (next() % 6) {
    case 0:
        return sprintf(p, "%s0x%lx", s, m);
    case 1:
        return sprintf(p, "%s0X%lX", s, m);
    case 2:
        return sprintf(p, "%s0%lo", s, m);
    case 3:
        return sprintf(p, "%s%ld", v < 0 ? "-" : "+", m);
    case 4: /* the same value, wrapped: v + k * 65536 */
        return sprintf(p, "%lld", (long long)v + 65536ll * (1 + next() % 1000));
    default:
        return sprintf(p, "%d", v);
    }
}

int
main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: gen decimal|mixed BYTES [SEED]\n");
        return 2;
    }
    int mixed = strcmp(argv[1], "mixed") == 0;
    long long bytes = atoll(argv[2]);
    state = argc > 3 ? strtoull(argv[3], 0, 0) : 0x9e3779b97f4a7c15ull;
    static char buf[1 << 16];
    long long total = 0;
    long max = 0;
    int n = sprintf(buf, "%d\r\n", value());
    while (total + n < bytes) {
        for (int k = 0; k < 3; k++) {
            int16_t b = value(), a = value();
            long d = labs((long)a - b);
            if (d > max)
                max = d;
            n += number(buf + n, b, mixed);
            buf[n++] = ' ';
            n += number(buf + n, a, mixed);
            buf[n++] = k < 2 ? ' ' : '\r';
        }
        buf[n++] = '\n';
        if (n > (int)sizeof buf - 256) {
            fwrite(buf, 1, n, stdout);
            total += n;
            n = 0;
        }
    }
    n += sprintf(buf + n, "%d 0\r\n", value());
    fwrite(buf, 1, n, stdout);
    fprintf(stderr, "%ld\n", max);
    return 0;
}
