"""Makes the release's archives, as the README lists them (Install), the same
bytes from any build of the same commit: every member is dated by
dist/epoch.sh (SOURCE_DATE_EPOCH, or the commit's time), the members stand
in a fixed order with fixed owners and modes, the compression carries no
time of its own, and the texts for Windows and DOS have CR LF line ends.

  archives.py OUT --version V --source DIR --manual PAGE [--mandoc MANDOC]
      [--zip FLAVOUR SYSTEM PROGRAM]... [--linux MACHINE PROGRAM]...
      [--cross FOLDER] [--package DEB] [--left-out FILE]... [--field FIELD=VALUE]...
      [--linux-alone]

makes in OUT, from the source folder DIR, the source archive; a zip for
each --zip (dos or windows, for SYSTEM as its users name it, with MANDOC's
text of the manual page); a Linux archive for each --linux; and SHA256SUMS
over them, DEB, and the Linux archive that each build in FOLDER (a build
for Linux on another machine, make cross) made and checked, copied as it
stands. What an earlier run made is removed first. It says in one line what
it made, DEB among it, and in another what it left out, and why: what
each --left-out FILE says (a file, so that whatever the reason holds, it
reaches no command line), and each build in FOLDER that made no archive,
or one dated otherwise than this release, of another commit. With --linux-alone, as a
build for another machine is made, it makes the Linux archive and nothing
else: no source archive, no SHA256SUMS.
"""
import argparse
import datetime
import glob
import gzip
import hashlib
import io
import os
import re
import shutil
import subprocess
import sys
import tarfile
import textwrap
import zipfile

here = os.path.dirname(os.path.abspath(__file__))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


ap = argparse.ArgumentParser()
ap.add_argument("out")
ap.add_argument("--version", required=True)
ap.add_argument("--source", required=True)
ap.add_argument("--manual", required=True)
ap.add_argument("--mandoc")
ap.add_argument("--zip", nargs=3, action="append", default=[])
ap.add_argument("--linux", nargs=2, action="append", default=[])
ap.add_argument("--cross")
ap.add_argument("--package")
ap.add_argument("--left-out", action="append", default=[])
ap.add_argument("--field", action="append", default=[])
ap.add_argument("--linux-alone", action="store_true")
opt = ap.parse_args()
version, src = opt.version, opt.source
left = [read(f).rstrip("\n") for f in opt.left_out]

# within(FOLDER, PATTERN): the paths in FOLDER that match PATTERN, FOLDER's
# own path taken as it stands, a [ in it no wildcard, and nothing above it
# listed.
def within(folder, pattern):
    return sorted(os.path.join(folder, f) for f in glob.glob(pattern, root_dir=folder))


# Nothing of an earlier run stands in for what this one makes.
for old in within(opt.out, "maxgap-[0-9]*") + [os.path.join(opt.out, "SHA256SUMS")]:
    if os.path.isdir(old):
        shutil.rmtree(old)
    elif os.path.exists(old):
        os.remove(old)

# What epoch.sh says of a date of 1980 the build said when it dated the texts.
got = subprocess.run(["sh", os.path.join(here, "epoch.sh"), src], capture_output=True, text=True)
if got.returncode != 0:
    sys.exit(got.stderr.strip())
epoch = int(got.stdout)
when = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
# A zip holds times from 1980 to 2107 alone.
stamp = min(max(when.timetuple()[:6], (1980, 1, 1, 0, 0, 0)), (2107, 12, 31, 23, 59, 58))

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


def tool(args, **kw):
    """subprocess.run(ARGS), or a stop in one line where the command is gone
    (removed since the build was configured), naming its Debian package
    from test/packages."""
    try:
        return subprocess.run(args, **kw)
    except FileNotFoundError:
        name = os.path.basename(args[0])
        with open(os.path.join(here, "..", "test", "packages")) as f:
            rows = [line.split() for line in f if not line.startswith("#")]
        known = [r[0] for r in rows if len(r) > 2 and os.path.basename(r[2]) == name]
        sys.exit(f"make dist: no {name}" + (f" (Debian: {known[0]})" if known else ""))


def page():
    """The manual page as text, without the overstrikes of bold and underline."""
    text = tool([opt.mandoc, "-T", "ascii", "-O", "width=78", opt.manual],
                capture_output=True, text=True, check=True).stdout
    return re.sub(".\b", "", text)


def markdown(text):
    """The README's markdown as plain text: no code marks or links, a block
    of code indented, and a table as two aligned columns."""
    code = re.compile(r"^```\n(.*?)^```\n", re.M | re.S)
    text = code.sub(lambda m: "".join(f"  {line}\n" for line in m[1].splitlines()), text)
    text = re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", text).replace("`", "")
    rows = re.findall(r"^\| (.*?) \| (.*?) \|$", text, re.M)
    rows = [r for r in rows if not r[0].startswith("-")]
    if rows:
        width = max(len(a) for a, _ in rows) + 4
        table = "".join(textwrap.fill(b, 78, initial_indent=f"  {a}".ljust(width),
                                      subsequent_indent=" " * width) + "\n" for a, b in rows[1:])
        text = re.sub(r"(^\|.*\|\n)+", lambda _: table, text, flags=re.M)
    return text


def readme(system, machine=None):
    """The README of an archive for SYSTEM (dist/README.in), and MACHINE for
    Linux, its shared parts taken from the repository's README, where they
    stand between <!-- NAME --> and <!-- end -->."""
    parts = dict(re.findall(r"<!-- (\w+) -->\n(.*?)<!-- end -->", read(os.path.join(src, "README.md")),
                            re.S))
    text, keep = [], True
    for line in read(os.path.join(here, "README.in")).splitlines(keepends=True):
        tag = re.fullmatch(r"\[(\w+)\]\n?", line)
        if tag:
            keep = tag[1] in (system, "all")
        elif keep and not line.startswith("#"):
            text.append(line)
    name = f"Linux on {machine}" if system == "linux" else systems[system]
    text = "".join(text).replace("@VERSION@", version).replace("@SYSTEM@", name)
    return re.sub(r"@(\w+)@", lambda m: markdown(parts[m[1]]).rstrip("\n"), text)


def zip_of(path, members):
    """A zip at path, from (member name, bytes, executable) triples, in their
    order, each folder an entry of its own ahead of what it holds; made on a
    Unix, as far as an unzip is concerned, so that it takes the modes: 0755
    for folders and programs, 0644 for texts."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with zipfile.ZipFile(path, "w") as z:
        folders = set()
        for member, data, executable in members:
            parts = member.split("/")[:-1]
            for k in range(1, len(parts) + 1):
                folder = "/".join(parts[:k]) + "/"
                if folder not in folders:
                    folders.add(folder)
                    info = zipfile.ZipInfo(folder, stamp)
                    info.create_system = 3
                    info.external_attr = (0o40755 << 16) | 0x10  # and the DOS folder bit
                    z.writestr(info, b"")
            info = zipfile.ZipInfo(member, stamp)
            info.create_system = 3
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data, compresslevel=9)


def tar_of(path, members):
    """A tar.gz at path from (member name, bytes or None for a folder,
    executable) triples, sorted by name, owned by root, dated the epoch."""
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.PAX_FORMAT) as t:
        for name, data, executable in sorted(members, key=lambda m: m[0]):
            info = tarfile.TarInfo(name)
            info.mtime, info.uid, info.gid, info.uname, info.gname = epoch, 0, 0, "root", "root"
            if data is None:
                info.type, info.mode = tarfile.DIRTYPE, 0o755
            else:
                info.size, info.mode = len(data), 0o755 if executable else 0o644
            t.addfile(info, None if data is None else io.BytesIO(data))
    with open(path, "wb") as f, gzip.GzipFile(filename="", mode="wb", fileobj=f, mtime=0,
                                              compresslevel=9) as z:
        z.write(raw.getvalue())


def source():
    """The source's files as tar_of takes them: what git archive holds of
    HEAD, with the commit's time in dist/commit, in a clone; else the
    folder's files, but build/ and this build's folder, wherever it stands
    (Debian's tools build in obj-ARCH/)."""
    top = tool(["git", "-C", src, "rev-parse", "--show-toplevel"], capture_output=True,
               text=True).stdout.strip()
    if top and os.path.samefile(top, src):
        tar = tool(["git", "-C", src, "archive", "--format=tar", "HEAD"],
                   capture_output=True, check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(tar)) as t:
            return [(m.name.rstrip("/"), t.extractfile(m).read() if m.isfile() else None,
                     bool(m.mode & 0o111)) for m in t.getmembers() if m.isfile() or m.isdir()]
    files = []
    for dirpath, dirs, names in os.walk(src):
        rel = os.path.relpath(dirpath, src)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in (".git", "build")]
        dirs[:] = sorted(d for d in dirs if not os.path.samefile(os.path.join(dirpath, d), opt.out))
        for d in dirs:
            files.append((os.path.normpath(os.path.join(rel, d)), None, True))
        for n in names:
            p = os.path.join(dirpath, n)
            with open(p, "rb") as f:
                files.append((os.path.normpath(os.path.join(rel, n)), f.read(),
                              bool(os.stat(p).st_mode & 0o111)))
    return files


made = []


def made_as(name):
    made.append(name)
    return os.path.join(opt.out, name)


top = f"maxgap-{version}"
if not opt.linux_alone:
    tar_of(made_as(f"{top}.tar.gz"), [(top, None, True)] + [(f"{top}/{n}", d, x) for n, d, x in source()])

licence = read(os.path.join(src, "LICENSE"))
with open(os.path.join(here, "members"), encoding="utf-8") as f:
    table = [line.split() for line in f if line.strip() and not line.startswith("#")]


def lsm():
    """The DOS package's description: the FIELD=VALUE pairs, in order, and
    the date after the version, each value in one column."""
    fields = [f.split("=", 1) for f in opt.field]
    at = next(i for i, (k, _) in enumerate(fields) if k == "Version") + 1
    fields.insert(at, ("Entered-date", when.strftime("%Y-%m-%d")))
    width = max(len(k) for k, _ in fields) + 2
    return "Begin3\n" + "".join(f"{(k + ':').ljust(width)}{v}\n" for k, v in fields) + "End\n"


def members(artefact, top, files, text, machine=None):
    """ARTEFACT's members, as dist/members lists them, each under TOP:
    (NAME, DATA, EXECUTABLE), DATA the bytes of FILES that its FROM names
    (the program, the manual page), else the text it names, made for the
    archive's system (only those it holds are made) and turned into bytes
    by TEXT."""
    made = {"README": lambda: readme(artefact, machine), "LICENSE": lambda: licence,
            "maxgap.txt": page, "MAXGAP.LSM": lsm}
    return [(top + name, files[what] if what in files else text(made[what]()), mode == "0755")
            for kind, mode, what, name in table if kind == artefact]


# The zips, for Windows a folder of the version's name, for DOS laid out as
# DOS packages are, in 8.3 names, its texts in ASCII.
zips = {"windows": (f"maxgap-{version}-windows-x86_64.zip", f"maxgap-{version}/", crlf),
        "dos": (f"maxgap-{version}-dos/MAXGAP.ZIP", "", lambda t: crlf(plain(t)))}
systems = {flavour: system for flavour, system, _ in opt.zip}
for flavour, _, program in opt.zip:
    name, top, text = zips[flavour]
    with open(program, "rb") as f:
        zip_of(made_as(name), members(flavour, top, {"program": f.read()}, text))

for machine, program in opt.linux:
    top = f"maxgap-{version}-linux-{machine}"
    with open(program, "rb") as f:
        exe = f.read()
    with open(opt.manual, "rb") as f:
        roff = f.read()
    tar_of(made_as(f"{top}.tar.gz"), [(top, None, True)] +
           members("linux", f"{top}/", {"program": exe, "maxgap.1": roff}, str.encode, machine))

# Each build for another machine made its archive and checked it (make
# cross): it ships as it stands.
cross = within(opt.cross, "*/CMakeCache.txt") if opt.cross else []
for build in cross:
    folder = os.path.dirname(build)
    found = within(folder, f"maxgap-{version}-linux-*.tar.gz")
    where = os.path.relpath(folder, opt.out)
    if len(found) != 1:
        left.append(f"the archive of {where} (it has made none: make cross makes it)")
        continue
    with tarfile.open(found[0]) as t:
        dated = t.next().mtime
    if dated != epoch:
        left.append(f"the archive of {where} (dated {dated}, not {epoch}: of another commit; "
                    "make cross makes it again)")
        continue
    shutil.copyfile(found[0], made_as(os.path.basename(found[0])))

if opt.package:
    made.insert(0, os.path.relpath(opt.package, opt.out))
if not opt.linux_alone:
    with open(os.path.join(opt.out, "SHA256SUMS"), "w") as f:
        for name in sorted(made):
            with open(os.path.join(opt.out, name), "rb") as g:
                f.write(f"{hashlib.sha256(g.read()).hexdigest()}  {name}\n")
    made.append("SHA256SUMS")

print(f"made in {opt.out}: {', '.join(made)}")
if left:
    print(f"left out: {'; '.join(left)}")
