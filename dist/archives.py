"""Makes the archives that Windows and DOS users download, the same bytes from
any build of the same commit: every member is dated SOURCE_DATE_EPOCH (the
last commit's time, when it is not set), the members stand in a fixed order,
and their texts have CR LF line ends.

  archives.py OUT VERSION EXE COM README LICENSE MANUAL MANDOC FIELD=VALUE...

makes OUT/maxgap-VERSION-windows-x86_64.zip, with maxgap.exe, the README,
the licence and the manual page as text, and OUT/maxgap-VERSION-dos.zip, in
the layout of DOS packages: APPINFO/MAXGAP.LSM, the package's description,
BIN/MAXGAP.COM, and the texts in DOC/MAXGAP/, all under 8.3 names and in
ASCII. The FIELD=VALUE pairs are the description's fields, in order; its
Entered-date is the archives' date.
"""
import datetime
import os
import re
import subprocess
import sys
import zipfile

out, version, exe, com, readme, licence, manual, mandoc = sys.argv[1:9]
fields = [a.split("=", 1) for a in sys.argv[9:]]

epoch = os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
    ["git", "log", "-1", "--format=%ct"], capture_output=True, text=True,
    cwd=os.path.dirname(os.path.abspath(__file__)), check=True).stdout.strip()
when = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc)
# A zip holds no time before 1980.
stamp = max(when, datetime.datetime(1980, 1, 1, tzinfo=datetime.timezone.utc)).timetuple()[:6]

# What a DOS screen shows of the characters the texts use beyond ASCII.
ascii_of = {"×": "x", "≤": "<=", "≥": ">=", "±": "+/-", "—": "--", "–": "-", "‘": "'",
            "’": "'", "“": '"', "”": '"', "…": "...", "→": "->", "·": "."}


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode()


def plain(text):
    """text in ASCII, or a failure naming the character it has no way to show."""
    text = "".join(ascii_of.get(c, c) for c in text)
    for c in text:
        if ord(c) > 126 or (ord(c) < 32 and c not in "\n\t"):
            sys.exit(f"archives.py: no ASCII for {c!r}")
    return text


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def page():
    """The manual page as text, without the overstrikes of bold and underline."""
    text = subprocess.run([mandoc, "-T", "ascii", "-O", "width=78", manual],
                          capture_output=True, text=True, check=True).stdout
    return re.sub(".\b", "", text)


def archive(name, members):
    """name, from (member name, bytes) pairs, in their order."""
    with zipfile.ZipFile(os.path.join(out, name), "w") as z:
        for member, data in members:
            info = zipfile.ZipInfo(member, stamp)
            info.create_system = 0  # made on DOS, as far as an unzip is concerned
            info.external_attr = 0
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data, compresslevel=9)


with open(exe, "rb") as f:
    exe_bytes = f.read()
with open(com, "rb") as f:
    com_bytes = f.read()
texts = [("README", read(readme)), ("LICENSE", read(licence)), ("MAXGAP", page())]

top = f"maxgap-{version}/"
archive(f"maxgap-{version}-windows-x86_64.zip",
    [(top + "maxgap.exe", exe_bytes)] +
    [(top + (n.lower() if n == "MAXGAP" else n) + ".txt", crlf(t)) for n, t in texts])

# The description's date is the archive's own, after its version.
at = next(i for i, (k, _) in enumerate(fields) if k == "Version") + 1
fields.insert(at, ("Entered-date", when.strftime("%Y-%m-%d")))
width = max(len(k) for k, _ in fields) + 2
lsm = "Begin3\n" + "".join(f"{(k + ':').ljust(width)}{v}\n" for k, v in fields) + "End\n"
archive(f"maxgap-{version}-dos.zip",
    [("APPINFO/MAXGAP.LSM", crlf(plain(lsm))), ("BIN/MAXGAP.COM", com_bytes)] +
    [(f"DOC/MAXGAP/{n}.TXT", crlf(plain(t))) for n, t in texts])
