#!/bin/sh
# The release's artefacts as make package and make dist make them, and the
# times in them: with SOURCE_DATE_EPOCH set, every member of every archive
# and of the package is dated that second, and the DOS package's
# description that day; unset, the commit's, as git tells it in a clone and
# dist/commit in a source archive. SHA256SUMS lists every archive and the
# package, and sha256sum -c passes.
#   release.sh SOURCE BUILD ARCHIVES-ARGS...
set -u
src=$1 build=$2
shift 2
. "$(dirname "$0")/../test/harness.sh"

# The commit's time: dist/commit as a source archive holds it, filled in,
# else git's.
commit=$(cat "$src/dist/commit")
case $commit in
'' | *[!0-9]*) commit=$(git -C "$src" log -1 --format=%ct) || exit 1 ;;
esac

# release K EPOCH: the package and the archives in $tmp/K, with SOURCE_DATE_EPOCH
# set to EPOCH, or unset when EPOCH is empty.
release() {
    k=$1 epoch=$2
    shift 2
    mkdir "$tmp/$k"
    (
        if [ -n "$epoch" ]; then export SOURCE_DATE_EPOCH="$epoch"; else unset SOURCE_DATE_EPOCH; fi
        cpack --config "$build/CPackConfig.cmake" -B "$tmp/$k/cpack" >"$tmp/$k.log" 2>&1 &&
            mv "$tmp/$k"/cpack/*.deb "$tmp/$k" &&
            python3 "$(dirname "$0")/archives.py" "$tmp/$k" "$@" --sums >>"$tmp/$k.log" 2>&1
    ) || { cat "$tmp/$k.log"; exit 1; }
    rm -rf "$tmp/$k/cpack"
}

# dated DIR EPOCH: every time in the artefacts in DIR is EPOCH.
dated() {
    python3 - "$@" <<'PY' || fails=$((fails + 1))
import datetime, glob, io, os, re, sys, tarfile, zipfile
folder, epoch = sys.argv[1], int(sys.argv[2])
when = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
stamp = min(max(when.timetuple()[:6], (1980, 1, 1, 0, 0, 0)), (2107, 12, 31, 23, 59, 58))
stamp = stamp[:5] + (stamp[5] // 2 * 2,)  # a zip keeps even seconds
bad = []

def tar(name, data):
    with tarfile.open(fileobj=io.BytesIO(data)) as t:
        bad.extend(f"{name}: {m.name} dated {m.mtime}" for m in t.getmembers() if m.mtime != epoch)

def ar(name, data):
    """The members of a Debian package: an ar archive of the tar files."""
    at = 8
    while at < len(data):
        head = data[at:at + 60]
        member, mtime, size = head[:16].decode().strip(), int(head[16:28]), int(head[48:58])
        if mtime != epoch:
            bad.append(f"{name}: {member} dated {mtime}")
        if ".tar" in member:
            tar(f"{name}:{member}", data[at + 60:at + 60 + size])
        at += 60 + size + size % 2

for path in sorted(glob.glob(os.path.join(folder, "**", "*"), recursive=True)):
    name = os.path.relpath(path, folder)
    data = open(path, "rb").read() if os.path.isfile(path) else None
    if name.endswith(".tar.gz"):
        tar(name, data)
    elif name.endswith(".deb"):
        ar(name, data)
    elif name.lower().endswith(".zip"):
        with zipfile.ZipFile(path) as z:
            bad.extend(f"{name}: {i.filename} dated {i.date_time}" for i in z.infolist()
                       if i.date_time != stamp)
            for i in z.infolist():
                m = re.search(rb"Entered-date: *(\S+)", z.read(i)) if i.filename.endswith(".LSM") else None
                if m and m[1].decode() != when.strftime("%Y-%m-%d"):
                    bad.append(f"{name}: Entered-date {m[1].decode()}")
for b in bad:
    print("FAIL", b)
sys.exit(bool(bad))
PY
}

release set 1234567890 "$@"
dated "$tmp/set" 1234567890
release unset "" "$@"
dated "$tmp/unset" "$commit"

# The checksums: every artefact, each once, and sha256sum -c passes.
(cd "$tmp/unset" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | sort) >"$tmp/want"
sed 's/^[0-9a-f]\{64\}  //' "$tmp/unset/SHA256SUMS" | sort >"$tmp/got"
same sums-list "$tmp/got" "$tmp/want"
(cd "$tmp/unset" && sha256sum --quiet -c SHA256SUMS) || { echo "FAIL: sha256sum -c"; fails=$((fails + 1)); }
echo "dated $commit: $(tr '\n' ' ' <"$tmp/want")"
verdict
