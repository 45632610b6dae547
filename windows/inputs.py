"""Writes the random inputs of maxgap.exe's test into OUT, R1.IN to R100.IN:
numbers in every form, blanks, carriage returns, a Ctrl-Z now and then, and
some bytes that are none of these, the same every time.

  inputs.py OUT
"""
import random
import sys

random.seed(11)
good = ["0", "7", "-3", "+12", "0x1F", "-0X8000", "010", "08", "65535", "99999", "-32768", "0x7fff"]
bad = ["x", "-", "0x", "\x1a", "\x01"]
blanks = [" ", "\t", "\n", "\r\n", "\r", "\v\f"]
for k in range(1, 101):
    n = random.randrange(1, 60)
    text = "".join((random.choice(bad) if random.random() < 0.02 else random.choice(good))
                   + random.choice(blanks) for _ in range(n))
    if random.random() < 0.8:
        text += "1 2 0 0\r\n"
    with open(f"{sys.argv[1]}/R{k}.IN", "wb") as f:
        f.write(text.encode("latin-1"))
