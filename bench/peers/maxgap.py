# The answer in Python, a line at a time.
import sys


def main():
    n, b, best = 0, 0, 0
    for line in sys.stdin.buffer:
        for tok in line.split():
            v = int(tok)
            n += 1
            if n == 1:
                continue
            if n % 2 == 0:
                b = v
                continue
            if v == 0:
                sys.stdout.write("%d\r\n" % best)
                return
            if b != 0:
                best = max(best, abs(v - b))


main()
