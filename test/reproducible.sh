#!/bin/sh
# make package and make dist twice, from two clones of the repository made at
# different times, in different folders: the Debian package, the source
# archive and the two zips must be the same bytes both times.
#   reproducible.sh REPOSITORY
set -u
repo=$1
. "$(dirname "$0")/harness.sh"
for k in 1 2; do
    git clone -q "$repo" "$tmp/clone$k"
    (cd "$tmp/clone$k" && make package dist >"$tmp/log$k" 2>&1) || { cat "$tmp/log$k"; exit 1; }
    mkdir "$tmp/$k"
    cp "$tmp/clone$k"/build/maxgap_*.deb "$tmp/clone$k"/build/maxgap-*.tar.gz \
        "$tmp/clone$k"/build/maxgap-*.zip "$tmp/$k"
    sleep 2
done
for f in "$tmp"/1/*; do
    name=$(basename "$f")
    if ! cmp "$f" "$tmp/2/$name"; then
        echo "FAIL: the two $name differ"
        case $name in
        *.deb) for k in 1 2; do (cd "$tmp/$k" && ar tv "$name"); done ;;
        *.zip) for k in 1 2; do unzip -lv "$tmp/$k/$name"; done ;;
        *.tar.gz) for k in 1 2; do tar tvzf "$tmp/$k/$name" | head; done ;;
        esac
        fails=$((fails + 1))
    fi
    echo "$name: $(wc -c <"$f") bytes"
done
[ "$(ls "$tmp/1" | wc -l)" -eq 4 ] || { echo "FAIL: not four archives"; ls "$tmp/1"; fails=$((fails + 1)); }
verdict
