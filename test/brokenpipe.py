"""Runs a command, reading FILE, with standard output a pipe whose reading
end is closed, and prints its status as Python tells it (-13 for SIGPIPE).

  brokenpipe.py FILE COMMAND...
"""
import os
import subprocess
import sys

r, w = os.pipe()
os.close(r)
with open(sys.argv[1], "rb") as f:
    print(subprocess.run(sys.argv[2:], stdin=f, stdout=w).returncode)
