"""Checks what makes the release's artefacts the same bytes from build to
build, and prints a line for each fault: every time in them is EPOCH (in a
zip, the UTC time of EPOCH to the even second, as a zip keeps it), in the
members and in the compression's header, which holds none; every member is
owned by root, a folder or a program has mode 0755 and a text 0644, as has
each member of a package's ar archive; the members of the tars that make
dist makes stand sorted by name; a zip was made on a Unix, so that an unzip
takes the modes. The status is 1 when there is a fault.

  fixed.py EPOCH ARTEFACT...   (.tar.gz, .zip or .ZIP, .deb)
"""
import datetime
import io
import lzma
import sys
import tarfile
import zipfile

epoch = int(sys.argv[1])
when = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).timetuple()
zipped = when[:5] + (when[5] // 2 * 2,)
faults = []


def fault(text):
    faults.append(text)


def gzip_header(name, data):
    """A gzip header with no time (0) and no file name."""
    if data[:2] != b"\x1f\x8b":
        fault(f"{name}: not gzip")
    elif int.from_bytes(data[4:8], "little") != 0 or data[3] & 0x08:
        fault(f"{name}: its gzip header holds a time or a name")


def mode(name, kind, m, executable):
    want = 0o755 if kind == "folder" or executable else 0o644
    if m & 0o7777 != want:
        fault(f"{name}: mode {m & 0o7777:o}, not {want:o}")


def tar(name, data, ordered=True):
    """A tar, gzipped or not; ordered, one of make dist's own, whose members
    stand sorted by name (dpkg-deb fixes the order of the package's)."""
    if data[:2] == b"\x1f\x8b":
        gzip_header(name, data)
    with tarfile.open(fileobj=io.BytesIO(data)) as t:
        members = t.getmembers()
    names = [m.name.rstrip("/") for m in members]
    if ordered and names != sorted(names):
        fault(f"{name}: members not sorted by name")
    for m in members:
        where = f"{name}: {m.name}"
        if m.mtime != epoch:
            fault(f"{where} dated {m.mtime}")
        if (m.uid, m.gid, m.uname or "root", m.gname or "root") != (0, 0, "root", "root"):
            fault(f"{where} owned by {m.uid}:{m.gid} {m.uname}:{m.gname}")
        mode(where, "folder" if m.isdir() else "file", m.mode, m.mode & 0o100)


def zip_(name, path):
    with zipfile.ZipFile(path) as z:
        for i in z.infolist():
            where = f"{name}: {i.filename}"
            if i.date_time != zipped:
                fault(f"{where} dated {i.date_time}")
            if i.create_system != 3:
                fault(f"{where} made on system {i.create_system}, not a Unix")
            m = i.external_attr >> 16
            mode(where, "folder" if i.is_dir() else "file", m, m & 0o100)


def deb(name, data):
    """A Debian package: an ar archive of a version and two tars."""
    at = 8
    while at < len(data):
        head = data[at:at + 60]
        member, mtime, uid, gid = head[:16].decode().strip(), int(head[16:28]), head[28:34], head[34:40]
        mode(f"{name}: {member}", "file", int(head[40:48], 8), False)
        size = int(head[48:58])
        body = data[at + 60:at + 60 + size]
        if mtime != epoch:
            fault(f"{name}: {member} dated {mtime}")
        if int(uid) != 0 or int(gid) != 0:
            fault(f"{name}: {member} owned by {int(uid)}:{int(gid)}")
        if member.endswith(".tar.xz"):
            tar(f"{name}:{member}", lzma.decompress(body), False)
        elif ".tar" in member:
            tar(f"{name}:{member}", body, False)
        at += 60 + size + size % 2


for path in sys.argv[2:]:
    name = path.rsplit("/", 1)[-1]
    if name.lower().endswith(".zip"):
        zip_(name, path)
        continue
    with open(path, "rb") as f:
        data = f.read()
    if name.endswith(".deb"):
        deb(name, data)
    else:
        tar(name, data)
for f in faults:
    print("FAIL", f)
sys.exit(1 if faults else 0)
