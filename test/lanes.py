"""Writes the inputs of the lanes' test into OUT, made-0 to made-59: runs
of up to twenty digits, leading zeros, signs, carriage returns inside
numbers and where blocks end, byte 26 and bytes that are no number, the
same every time.

  lanes.py OUT
"""
import random
import sys

random.seed(8)
blanks = [" ", " ", " ", "\r\n", "\n", "\t", "  ", "\r", " \r "]
odd = ["0x1f", "017", "x", "-", "\x1a", "\x01", "12-3", "9:", "0"]


def number():
    k = random.choice([1, 1, 2, 5, 7, 8, 8, 9, 10, 16, 20])
    digits = "".join(random.choice("0123456789") for _ in range(k))
    if random.random() < 0.6:
        digits = random.choice("123456789") + digits[1:]
    if random.random() < 0.1:
        at = random.randrange(len(digits) + 1)
        digits = digits[:at] + "\r" * random.randint(1, 3) + digits[at:]
    return random.choice(["", "", "-", "+"]) + digits


for k in range(60):
    parts = []
    for _ in range(random.randrange(1, 400)):
        parts.append(random.choice(odd) if random.random() < 0.01 else number())
        parts.append(random.choice(blanks))
    if random.random() < 0.7:
        parts.append("1 2 0 0\r\n")
    with open(f"{sys.argv[1]}/made-{k}", "wb") as f:
        f.write("".join(parts).encode("latin-1"))
